#include "file_chooser/chosen_file.h"

#include <gtest/gtest.h>

namespace sevanto::file_chooser {
namespace {

TEST(ChosenFileAnswer, NothingChosenAnswersNull) {
  Result<nlohmann::ordered_json> answer = chosen_file_answer(nullptr);
  ASSERT_TRUE(answer.ok());
  EXPECT_TRUE(answer->is_null());
}

TEST(ChosenFileAnswer, Utf8PathsAnswerThemselves) {
  for (const char* path : {"/tmp/ggml-small.bin", "/home/zoë/Modèles/ggml-base.bin", "/tmp/模型/ggml-tiny.bin"}) {
    Result<nlohmann::ordered_json> answer = chosen_file_answer(path);
    ASSERT_TRUE(answer.ok()) << path;
    EXPECT_EQ(answer->get<std::string>(), path);
    EXPECT_NO_THROW((void)answer->dump()) << path;
  }
}

// A Latin-1 "é" and a cut-off multi-byte sequence: the JSON writer would
// throw on either, so they never reach it.
TEST(ChosenFileAnswer, NamesThatAreNotUtf8AreRefusedWithAText) {
  for (const char* path : {"/tmp/mod\xe9le.bin", "/tmp/ggml-\xe6\xa8.bin"}) {
    Result<nlohmann::ordered_json> answer = chosen_file_answer(path);
    ASSERT_FALSE(answer.ok()) << path;
    EXPECT_EQ(answer.error(), "The chosen file's name is not valid UTF-8. Rename the file and choose it again.");
    EXPECT_EQ(answer.error_kind(), ErrorKind::kInvalidArgument);
  }
}

}  // namespace
}  // namespace sevanto::file_chooser
