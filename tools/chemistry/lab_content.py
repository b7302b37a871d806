"""The chemistry game's laboratory inside the scene: the bench, the element's name over it, the
carousel of instruments, the two arrows that slide it and the next-element control, whose click
goes to the root screen.

The carousel's instruments come from instrument_content.instruments(kit): a list of nodes in
carousel order (battery, burner, make machine, teleport), each node's root carrying its
instrument component. They become the laboratory's direct children, so a reference inside one is
written from the scene's root: kit.ref(LAB + "/<node>/<child>")."""

NS = "Velmoor.App.Chemistry."
LAB = "Laboratory"


def arrow(kit, name, x, icon):
    """A round control in the world, tapped through its collider."""
    return kit.node(name, (x, -0.5, -0.5), [
        kit.comp("Platform.BoxCollider2D", size={"x": 1.4, "y": 1.4}),
        kit.comp(kit.BUTTON)], [
        kit.sprite("Back", (1.4, 1.4), "#42A5F5", (0, 0, 0.1), order=20, shape="Circle"),
        kit.icon_node(icon, 1.0, order=21)])


def instruments(kit):
    """The carousel's instrument nodes, in order."""
    return list(kit.module("instrument_content").instruments(kit))


def laboratory(kit):
    root = LAB + "/"
    next_element = kit.node("NextElement", (6.5, -3.2, -0.5), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.0, "y": 1.2}),
        kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(
            kit.ref("", NS + "ChemistryRootInformer"), "OnNextElementInLabPressed")])], [
        kit.sprite("Back", (2.0, 1.2), "#66BB6A", (0, 0, 0.1), order=20),
        kit.icon_node("Next", 0.9, order=21)], active=False)
    return kit.node(LAB, (0, 0, 0), [
        # The laboratory stays open under the teleport's replay, which draws over it.
        kit.comp("Platform.SortingGroup", sortingOrder=-100),
        kit.comp(NS + "ChemistryLabInformer",
                 _titleText=kit.ref(root + "Title", "Platform.RichTextWorld"),
                 _prevInstrument=kit.ref(root + "Prev", kit.BUTTON),
                 _nextInstrument=kit.ref(root + "Next", kit.BUTTON),
                 _nextElement=kit.ref(root + "NextElement", kit.BUTTON),
                 _instrumentWidth=47.0, _instrumentChangeDuration=0.5)], [
        kit.sprite("Bench", (16.0, 2.0), "#8D6E63", (0, -3.5, 2), order=-5),
        kit.sprite("Wall", (18.0, 10.0), "#E8F5E9", (0, 0, 3), order=-10),
        kit.text("Title", "", 10, (0, 3.6, 0), "#333333", order=10),
    ] + instruments(kit) + [
        arrow(kit, "Prev", -7.0, "Previous"),
        arrow(kit, "Next", 7.0, "Forward"),
        next_element,
    ])
