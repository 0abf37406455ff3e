/*
 * Loads the C library at run time, looks up strlen through a typed pointer and calls it, then
 * checks that a missing library and a missing function both come back as error values of kind
 * kNotStarted.
 */
#include "core/shared_library.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace sevanto {
namespace {

TEST(SharedLibraryTest, OpensALibraryAndCallsAnEntryPointThroughItsDeclaredType) {
  Result<SharedLibrary> libc = SharedLibrary::open("libc.so.6");
  ASSERT_TRUE(libc) << libc.error();
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(libc->resolve("strlen", length));
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("seven c"), std::size_t{7});
}

TEST(SharedLibraryTest, FailuresAreValuesNamingWhatWasMissing) {
  Result<SharedLibrary> missing = SharedLibrary::open("libsevanto-no-such-library.so.0");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error_kind(), ErrorKind::kNotStarted);
  // Only the start is compared, because the reason after the colon comes from the system's loader.
  EXPECT_TRUE(missing.error().starts_with("Unable to load libsevanto-no-such-library.so.0: ")) << missing.error();

  Result<SharedLibrary> libc = SharedLibrary::open("libc.so.6");
  ASSERT_TRUE(libc) << libc.error();
  // Starts at a known address so that the last check can prove a failed lookup leaves the caller's
  // pointer as it was.
  decltype(&std::strlen) untouched = &std::strlen;
  Result<void> symbol = libc->resolve("sevanto_no_such_function", untouched);
  ASSERT_FALSE(symbol);
  EXPECT_EQ(symbol.error_kind(), ErrorKind::kNotStarted);
  EXPECT_EQ(symbol.error(), "Unable to find sevanto_no_such_function in libc.so.6");
  EXPECT_EQ(untouched, &std::strlen);
}

}  // namespace
}  // namespace sevanto
