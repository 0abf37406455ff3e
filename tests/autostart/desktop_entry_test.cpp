/*
 * Checks the text and the location of the autostart desktop entry, whose program path passes
 * through several layers of escaping. Expected strings pin down the layers one by one; then
 * entries for awkward folder names are written to disk, parsed by GLib and, where GLib accepts
 * them, launched. The launched script writes its arguments to a file named by an environment
 * variable, which the test reads back.
 */
#include "autostart/desktop_entry_linux.h"

#include <gio/gdesktopappinfo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "support/app_fakes.h"
#include "support/scoped_environment.h"

namespace sevanto::autostart {
namespace {

using sevanto::testing::read_file;
using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;

// What GLib's launcher does with an Exec value: field codes first ("%%" is a
// literal "%"; no other code occurs in ours), then shell-like unquoting.
std::vector<std::string> launcher_argv(const std::string& exec) {
  // Of a doubled percent sign the second is skipped, so /100%%/s%%u becomes /100%/s%u; a single
  // one is copied as it is.
  std::string expanded;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    expanded += exec[i];
    if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%') ++i;
  }
  gint argc = 0;
  gchar** argv = nullptr;
  std::vector<std::string> arguments;
  // The vector is allocated when parsing succeeds, so it is freed in here; text that cannot be
  // parsed gives an empty list, which fails the caller's comparison.
  if (g_shell_parse_argv(expanded.c_str(), &argc, &argv, nullptr)) {
    arguments.assign(argv, argv + argc);
    g_strfreev(argv);
  }
  return arguments;
}

// Two layers apply in turn. The Exec value puts a backslash before a double quote, dollar,
// backtick or backslash and doubles the percent sign; the file then doubles every backslash. So
// the one backslash in /a\b/s becomes two in the value and four in the file. A line break or tab
// stays raw in the value and is written as \n or \t in the file.
TEST(AutostartExecTest, QuotesThePathAndEscapesWhatIsSpecialInside) {
  const struct {
    std::string path;
    std::string exec;   // the Exec value
    std::string line;   // as written in the file
  } cases[] = {
      {"/opt/sevanto/bin/sevanto", R"("/opt/sevanto/bin/sevanto" --autostart)",
       R"(Exec="/opt/sevanto/bin/sevanto" --autostart)"},
      {"/home/u/My Apps/sevanto", R"("/home/u/My Apps/sevanto" --autostart)",
       R"(Exec="/home/u/My Apps/sevanto" --autostart)"},
      {R"(/a"b/s)", R"("/a\"b/s" --autostart)", R"(Exec="/a\\"b/s" --autostart)"},
      {"/a$HOME`id`/s", R"("/a\$HOME\`id\`/s" --autostart)", R"(Exec="/a\\$HOME\\`id\\`/s" --autostart)"},
      {R"(/a\b/s)", R"("/a\\b/s" --autostart)", R"(Exec="/a\\\\b/s" --autostart)"},
      {"/100%/s%u", R"("/100%%/s%%u" --autostart)", R"(Exec="/100%%/s%%u" --autostart)"},
      {"/it's/s", R"("/it's/s" --autostart)", R"(Exec="/it's/s" --autostart)"},
      {"/a\nb\tc/s", "\"/a\nb\tc/s\" --autostart", R"(Exec="/a\nb\tc/s" --autostart)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(autostart_exec(c.path), c.exec);
    // The line breaks on both sides make this match a whole line, not the start of a longer one.
    EXPECT_NE(autostart_entry_text(c.path).find("\n" + c.line + "\n"), std::string::npos)
        << autostart_entry_text(c.path);
  }
}

TEST(AutostartEntryTest, LivesInTheUsersAutostartFolder) {
  ScopedEnvironment environment;
  environment.set("HOME", "/home/u");
  environment.set("XDG_CONFIG_HOME", "/cfg");
  EXPECT_EQ(autostart_entry_path(), "/cfg/autostart/com.sevanto.desktop.desktop");
  // A relative XDG_CONFIG_HOME is ignored and HOME is used in its place; once HOME is gone too,
  // there is no path.
  environment.set("XDG_CONFIG_HOME", "relative");
  EXPECT_EQ(autostart_entry_path(), "/home/u/.config/autostart/com.sevanto.desktop.desktop");
  environment.set("HOME", std::nullopt);
  EXPECT_EQ(autostart_entry_path(), std::nullopt);
}

// Each entry is read back by GLib's own desktop-file parser and launched the
// way a GLib-based session does, starting a small script at the awkward path
// that records the arguments it was started with.
TEST(AutostartEntryTest, GLibLaunchesTheRightPathWithAutostart) {
  TemporaryFolder temporary;
  ScopedEnvironment environment;
  const std::filesystem::path record = temporary.path() / "argv";
  // The launched script inherits this variable, so it has to be set before the launch.
  environment.set("SEVANTO_TEST_ARGV_FILE", record.string());
  const std::string folders[] = {
      "plain", "with space", "quote\"d", "dollar$HOME", "back\\slash", "tick`id`", "per%cent%u",
      "it's", "new\nline", "all \"of\" $them \\ `at` %once",
  };
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    const std::filesystem::path exe = temporary.path() / folder / "sevanto";
    std::filesystem::create_directories(exe.parent_path());
    // The script writes to a .part file and then renames it, so the polling loop below cannot read
    // a half-written record.
    std::ofstream(exe) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$SEVANTO_TEST_ARGV_FILE.part\"\n"
                         "mv \"$SEVANTO_TEST_ARGV_FILE.part\" \"$SEVANTO_TEST_ARGV_FILE\"\n";
    std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
    const std::filesystem::path entry = temporary.path() / "entry.desktop";
    // The temporary stream closes at the end of the statement, so the text is on disk before GLib
    // opens the file.
    std::ofstream(entry, std::ios::trunc) << autostart_entry_text(exe.native());

    GKeyFile* file = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_file(file, entry.c_str(), G_KEY_FILE_NONE, nullptr));
    gchar* exec = g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
    ASSERT_NE(exec, nullptr);
    // Reading the key undid the file's escaping; launcher_argv undoes the rest. This also covers
    // the percent paths that may be skipped further down.
    EXPECT_EQ(launcher_argv(exec), (std::vector<std::string>{exe.native(), "--autostart"}));
    g_free(exec);
    g_key_file_free(file);

    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry.c_str());
    if (info == nullptr) {
      // GLib (2.74) checks that the Exec program exists before it expands
      // "%%", so it refuses a correctly escaped path holding "%"; its
      // launcher would expand it as above.
      EXPECT_NE(folder.find('%'), std::string::npos) << "GLib refused the entry";
      continue;
    }
    // A record left from the previous folder would end the wait at once with the wrong arguments.
    std::filesystem::remove(record);
    GError* error = nullptr;
    ASSERT_TRUE(g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error)) << error->message;
    g_object_unref(info);
    // The launch does not wait for the script, so the record is polled for up to 500 times 10 ms,
    // about 5 s. If it never appears, the comparison below fails against an empty string.
    for (int i = 0; i < 500 && read_file(record).empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(read_file(record), exe.native() + "\n--autostart\n");
  }
}

}  // namespace
}  // namespace sevanto::autostart
