"""The shared picture library: pictures of things that several games draw (animals, food,
vehicles, planets, toys…), by name. tools/art/make_pictures.py renders each once into
content/Resources/Sampler/Pictures/<Name>.png (beside the other shared pictures, which test
fixtures that replace the resources copy as a folder); the generators refer to them by name through
picture_asset(), which fails for a name the library does not have, so a typo stops the
generator instead of shipping a missing sprite.

An entry is an emoji (its characters) or ("clipart", path under /usr/share/openclipart/svg) for a
thing no emoji shows."""

# Drawn at up to 192 pixels at 1920 x 1080 (about two units of a game camera); smaller uses are
# reduced by the renderer.
SIZE = 192
FOLDER = "Sampler/Pictures/"

PICTURES = {
    # animals
    "Elephant": "\U0001F418", "Cat": "\U0001F408", "CatFace": "\U0001F431",
    "Dog": "\U0001F415", "DogFace": "\U0001F436", "Giraffe": "\U0001F992",
    "Lion": "\U0001F981", "Monkey": "\U0001F412", "Parrot": "\U0001F99C", "Fish": "\U0001F41F",
    "TropicalFish": "\U0001F420", "Octopus": "\U0001F419", "Crab": "\U0001F980",
    "Turtle": "\U0001F422", "Frog": "\U0001F438", "Duck": "\U0001F986", "Rabbit": "\U0001F407",
    "Bear": "\U0001F43B", "Panda": "\U0001F43C", "Pig": "\U0001F416", "Cow": "\U0001F404",
    "Horse": "\U0001F40E", "Chick": "\U0001F424", "Bird": "\U0001F426", "Owl": "\U0001F989",
    "Bee": "\U0001F41D", "Ant": "\U0001F41C", "Fly": "\U0001FAB0", "Butterfly": "\U0001F98B",
    "Snail": "\U0001F40C",
    "Lizard": "\U0001F98E", "Snake": "\U0001F40D", "Whale": "\U0001F433",
    "Dolphin": "\U0001F42C", "Penguin": "\U0001F427", "Mouse": "\U0001F401",
    "Zebra": "\U0001F993", "Fox": "\U0001F98A", "Hedgehog": "\U0001F994", "Unicorn": "\U0001F984",
    # dinosaurs and their world
    "Sauropod": "\U0001F995", "TRex": "\U0001F996", "Dragon": "\U0001F409", "Egg": "\U0001F95A",
    "Nest": "\U0001FAB9", "Bone": "\U0001F9B4", "Footprints": "\U0001F43E",
    # food and fruit
    "Apple": "\U0001F34E", "GreenApple": "\U0001F34F", "Banana": "\U0001F34C",
    "Pear": "\U0001F350", "Orange": "\U0001F34A", "Lemon": "\U0001F34B",
    "Grapes": "\U0001F347", "Strawberry": "\U0001F353", "Cherries": "\U0001F352",
    "Watermelon": "\U0001F349", "Pineapple": "\U0001F34D", "Peach": "\U0001F351",
    "Blueberries": "\U0001FAD0", "Carrot": "\U0001F955", "Corn": "\U0001F33D",
    "Tomato": "\U0001F345", "Broccoli": "\U0001F966", "Potato": "\U0001F954",
    "Mushroom": "\U0001F344", "Bread": "\U0001F35E", "Cheese": "\U0001F9C0",
    "Cake": "\U0001F370", "Cupcake": "\U0001F9C1", "Cookie": "\U0001F36A",
    "Candy": "\U0001F36C", "Lollipop": "\U0001F36D", "IceCream": "\U0001F366",
    "Donut": "\U0001F369", "Pizza": "\U0001F355", "Burger": "\U0001F354",
    "Fries": "\U0001F35F", "Sandwich": "\U0001F96A", "Pancakes": "\U0001F95E",
    "Milk": "\U0001F95B", "Juice": "\U0001F9C3", "Coffee": "\U00002615",
    "Teapot": "\U0001FAD6", "Honey": "\U0001F36F", "Salt": "\U0001F9C2",
    "Oil": "\U0001FAD7", "Soup": "\U0001F372",
    "Salad": "\U0001F957", "Spaghetti": "\U0001F35D", "Plate": "\U0001F37D\uFE0F",
    "Chocolate": "\U0001F36B", "Croissant": "\U0001F950", "FriedEgg": "\U0001F373",
    "Sushi": "\U0001F363", "Hotdog": "\U0001F32D", "Peanut": "\U0001F95C",
    "Leaf": "\U0001F343", "Seedling": "\U0001F331", "Grain": "\U0001F33E",
    "Bowl": "\U0001F963", "Broth": "\U0001F958", "Noodles": "\U0001F35C",
    "Baguette": "\U0001F956", "Butter": "\U0001F9C8", "Chili": "\U0001F336\uFE0F",
    "Curry": "\U0001F35B", "Spoon": "\U0001F944", "Cup": "\U0001F964", "BellPepper": "\U0001FAD1",
    "Cabbage": "\U0001F96C", "Cucumber": "\U0001F952", "Meat": "\U0001F356",
    "Onion": "\U0001F9C5",
    # vehicles and transport
    "Car": "\U0001F697", "Taxi": "\U0001F695", "Bus": "\U0001F68C", "Truck": "\U0001F69A",
    "Tractor": "\U0001F69C", "FireEngine": "\U0001F692", "Ambulance": "\U0001F691",
    "PoliceCar": "\U0001F693", "RaceCar": "\U0001F3CE\uFE0F", "Locomotive": "\U0001F682",
    "RailwayCar": "\U0001F683", "Ship": "\U0001F6A2", "Sailboat": "\U000026F5",
    "Canoe": "\U0001F6F6", "Rocket": "\U0001F680", "Airplane": "\U00002708\uFE0F",
    "Helicopter": "\U0001F681", "Bicycle": "\U0001F6B2", "Ufo": "\U0001F6F8",
    "Satellite": "\U0001F6F0\uFE0F", "Crane": "\U0001F3D7\uFE0F", "Wheel": "\U0001F6DE",
    "Fuel": "\U000026FD", "Shield": "\U0001F6E1\uFE0F",
    # space and weather
    "Earth": "\U0001F30D", "Moon": "\U0001F315", "CrescentMoon": "\U0001F319",
    "Sun": "\U00002600\uFE0F", "SunFace": "\U0001F31E", "Star": "\U00002B50",
    "GlowingStar": "\U0001F31F", "Comet": "\U00002604\uFE0F", "RingedPlanet": "\U0001FA90",
    "Cloud": "\U00002601\uFE0F", "Rain": "\U0001F327\uFE0F", "Snowflake": "\U00002744\uFE0F",
    "Rainbow": "\U0001F308", "Lightning": "\U000026A1", "Snowman": "\U00002603\uFE0F",
    "Umbrella": "\U00002602\uFE0F", "Fire": "\U0001F525", "Droplet": "\U0001F4A7",
    "Wave": "\U0001F30A", "Volcano": "\U0001F30B", "Mountain": "\U000026F0\uFE0F",
    "Rock": "\U0001FAA8", "Wood": "\U0001FAB5", "Gem": "\U0001F48E", "Sparkles": "\U00002728",
    "Tornado": "\U0001F32A\uFE0F", "Thermometer": "\U0001F321\uFE0F", "Magnet": "\U0001F9F2",
    # plants and places
    "Tree": "\U0001F333", "PineTree": "\U0001F332", "PalmTree": "\U0001F334",
    "Cactus": "\U0001F335", "Flower": "\U0001F33C", "Blossom": "\U0001F338", "Tulip": "\U0001F337",
    "Sunflower": "\U0001F33B", "Rose": "\U0001F339", "Herb": "\U0001F33F",
    "House": "\U0001F3E0", "HouseGarden": "\U0001F3E1", "Castle": "\U0001F3F0",
    "Office": "\U0001F3E2", "School": "\U0001F3EB", "Hospital": "\U0001F3E5",
    "Shop": "\U0001F3EA", "Bank": "\U0001F3E6", "Factory": "\U0001F3ED", "Tent": "\U000026FA",
    "Fountain": "\U000026F2", "Bricks": "\U0001F9F1", "Door": "\U0001F6AA",
    "Window": "\U0001FA9F", "Bed": "\U0001F6CF\uFE0F", "Chair": "\U0001FA91",
    "Bathtub": "\U0001F6C1", "Toilet": "\U0001F6BD", "Shower": "\U0001F6BF",
    "Soap": "\U0001F9FC", "Sponge": "\U0001F9FD", "Toothbrush": "\U0001FAA5",
    "Basket": "\U0001F9FA", "Bucket": "\U0001FAA3", "Broom": "\U0001F9F9",
    # instruments and music
    "Guitar": "\U0001F3B8", "Drum": "\U0001F941", "Piano": "\U0001F3B9",
    "Trumpet": "\U0001F3BA", "Violin": "\U0001F3BB", "Saxophone": "\U0001F3B7",
    "Microphone": "\U0001F3A4", "Note": "\U0001F3B5", "Notes": "\U0001F3B6",
    "Headphones": "\U0001F3A7", "Maracas": "\U0001FA87", "Banjo": "\U0001FA95",
    "Bell": "\U0001F514", "Speaker": "\U0001F50A", "Radio": "\U0001F4FB",
    # toys, play and things
    "Ball": "\U000026BD", "Basketball": "\U0001F3C0", "Balloon": "\U0001F388",
    "Gift": "\U0001F381", "Teddy": "\U0001F9F8", "Kite": "\U0001FA81", "Yoyo": "\U0001FA80",
    "Puzzle": "\U0001F9E9", "Dice": "\U0001F3B2", "Blocks": "\U0001F9F1",
    "Crayon": "\U0001F58D\uFE0F", "Paintbrush": "\U0001F58C\uFE0F", "Palette": "\U0001F3A8",
    "Pencil": "\U0000270F\uFE0F", "Scissors": "\U00002702\uFE0F", "Book": "\U0001F4D6",
    "Scroll": "\U0001F4DC",
    "Books": "\U0001F4DA", "Crown": "\U0001F451", "Trophy": "\U0001F3C6",
    "Medal": "\U0001F3C5", "Key": "\U0001F511", "Lock": "\U0001F512", "Clock": "\U0001F570\uFE0F",
    "AlarmClock": "\U000023F0", "Hourglass": "\U000023F3", "Lightbulb": "\U0001F4A1",
    "Hammer": "\U0001F528", "Wrench": "\U0001F527", "Screwdriver": "\U0001FA9B",
    "Gear": "\U00002699\uFE0F", "Toolbox": "\U0001F9F0", "Battery": "\U0001F50B",
    "Bomb": "\U0001F4A3", "Coin": "\U0001FA99", "MoneyBag": "\U0001F4B0",
    "Heart": "\U00002764\uFE0F",
    "Magic": "\U0001FA84", "TestTube": "\U0001F9EA", "Flask": "\U00002697\uFE0F",
    "Microscope": "\U0001F52C", "Telescope": "\U0001F52D", "Dna": "\U0001F9EC",
    "Candle": "\U0001F56F\uFE0F", "Abacus": "\U0001F9EE", "Ruler": "\U0001F4CF",
    "Camera": "\U0001F4F7", "Phone": "\U0001F4F1", "Television": "\U0001F4FA",
    "Envelope": "\U00002709\uFE0F", "Package": "\U0001F4E6", "Flag": "\U0001F6A9",
    "QuestionMark": "\U00002753", "CrossMark": "\U0000274C", "CheckMark": "\U00002705",
    "Target": "\U0001F3AF", "Ribbon": "\U0001F380", "Confetti": "\U0001F389",
    "Party": "\U0001F973", "Sock": "\U0001F9E6", "TShirt": "\U0001F455", "Dress": "\U0001F457",
    "Shorts": "\U0001FA73", "Jeans": "\U0001F456", "Hat": "\U0001F3A9", "Cap": "\U0001F9E2",
    "Glasses": "\U0001F453", "Sunglasses": "\U0001F576\uFE0F", "Shoe": "\U0001F45F",
    "Boot": "\U0001F97E", "Scarf": "\U0001F9E3", "Gloves": "\U0001F9E4", "Coat": "\U0001F9E5",
    "Backpack": "\U0001F392", "Bow": "\U0001F380", "Lipstick": "\U0001F484",
    "Ring": "\U0001F48D", "WashingMachine": "\U0001FAE7", "Mirror": "\U0001FA9E",
    "Pot": "\U0001FAD5",
    # body parts
    "Eye": "\U0001F441\uFE0F", "Ear": "\U0001F442", "Nose": "\U0001F443",
    "Mouth": "\U0001F444", "Tongue": "\U0001F445", "Hand": "\U0000270B",
    "PointingHand": "\U0001F446", "Foot": "\U0001F9B6", "Leg": "\U0001F9B5",
    "Tooth": "\U0001F9B7", "Muscle": "\U0001F4AA", "Brain": "\U0001F9E0",
    "ThumbsUp": "\U0001F44D", "Clap": "\U0001F44F", "WavingHand": "\U0001F44B",
    # feelings and people
    "Happy": "\U0001F600", "Smile": "\U0001F60A", "Laugh": "\U0001F606", "Sad": "\U0001F622",
    "Angry": "\U0001F620", "Surprised": "\U0001F62E", "Scared": "\U0001F628",
    "Sleepy": "\U0001F634", "Love": "\U0001F60D", "Cool": "\U0001F60E", "Thinking": "\U0001F914",
    "Silly": "\U0001F61C", "Bored": "\U0001F611", "Tired": "\U0001F62B", "Yummy": "\U0001F60B",
    "Sick": "\U0001F912", "Child": "\U0001F9D2", "Girl": "\U0001F467", "Boy": "\U0001F466",
    "Baby": "\U0001F476", "Cook": "\U0001F9D1\u200D\U0001F373",
    "Astronaut": "\U0001F9D1\u200D\U0001F680", "Scientist": "\U0001F9D1\u200D\U0001F52C",
    "Builder": "\U0001F477", "Singer": "\U0001F9D1\u200D\U0001F3A4", "Robot": "\U0001F916",
    "Alien": "\U0001F47D", "Ghost": "\U0001F47B", "Clown": "\U0001F921",
}


# Pictures a child paints: also rendered as a colouring page, "<Name>Pale" (pale grey, for the
# paint's colour to tint) and "<Name>Outline" (its shape in dark grey, a little larger).
PAINTABLE = ("Duck", "Fish", "Dog", "Ball", "Cat", "Bus")


def paintable_assets(name):
    """The sprite assets of a paintable picture: (its outline, its pale page)."""
    if name not in PAINTABLE:
        raise KeyError("picture %r is not in PAINTABLE of tools/art/pictures.py" % name)
    return {"asset": FOLDER + name + "Outline"}, {"asset": FOLDER + name + "Pale"}


def picture_asset(name):
    """The sprite asset of a library picture."""
    if name not in PICTURES:
        raise KeyError("no picture %r in tools/art/pictures.py" % name)
    return {"asset": FOLDER + name}
