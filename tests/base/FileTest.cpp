/*
 * Reads small files back through the whole-file helpers and checks that bytes survive unchanged
 * and that failure is an empty optional.
 */
#include "base/File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so tests in this fixture do not share a directory
    // that another's TearDown would delete.
    dir_ = fs::temp_directory_path() /
           ("funvale-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& data) {
    const fs::path file = dir_ / name;
    // Binary mode keeps line endings untranslated. The temporary stream closes at the end of this
    // statement, so the data is on file before the path is returned.
    std::ofstream(file, std::ios::binary) << data;
    return file;
  }

  fs::path dir_;
};

TEST_F(FileTest, ReadsWholeFilesAsBytesAndText) {
  // The explicit length of 6 is needed because the embedded NUL would otherwise end the string
  // after "a".
  const std::string data("a\0b\r\n\xff", 6);
  const fs::path file = Write("data.bin", data);
  ASSERT_TRUE(Base::File::ReadAllText(file).has_value());
  EXPECT_EQ(*Base::File::ReadAllText(file), data);
  const auto bytes = Base::File::ReadAllBytes(file);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), data);

  const fs::path empty = Write("empty.txt", "");
  ASSERT_TRUE(Base::File::ReadAllText(empty).has_value());
  EXPECT_TRUE(Base::File::ReadAllText(empty)->empty());
}

TEST_F(FileTest, MissingFilesAndDirectoriesGiveNone) {
  EXPECT_FALSE(Base::File::ReadAllBytes(dir_ / "missing.bin").has_value());
  EXPECT_FALSE(Base::File::ReadAllText(dir_ / "missing.txt").has_value());
  // The directory exists, so an existence check alone would not produce none here.
  EXPECT_FALSE(Base::File::ReadAllBytes(dir_).has_value());
  EXPECT_FALSE(Base::File::ReadAllText(dir_).has_value());
}

}  // namespace
