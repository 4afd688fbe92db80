#include "advertising/page_rewriting.hpp"

#include <gtest/gtest.h>

#include <set>

namespace orvanta {
namespace {

struct Rewritten {
  std::string text;
  std::vector<PictureRequest> requests;  // in the order they are made
};

// Rewrites a page, answering each picture request: the pictures whose addresses are in
// `downloaded` arrive and are stored (when they have a file name).
Rewritten Rewrite(std::string text, int page, const std::set<std::string>& downloaded = {}) {
  PageRewriting rewriting(std::move(text), page);
  Rewritten result;
  while (auto picture = rewriting.NextPicture()) {
    const bool stored = downloaded.count(picture->address) && !picture->file_name.empty();
    rewriting.Replace(stored ? picture->file_name : std::string(kPlaceholderPicture));
    result.requests.push_back(*picture);
  }
  result.text = rewriting.Text();
  return result;
}

TEST(PageRewriting, FileNames) {
  EXPECT_EQ(PageFileName(1), "Publ\\TMP\\Buffer(1).Html");
  EXPECT_EQ(PageFileName(20), "Publ\\TMP\\Buffer(20).Html");
  EXPECT_EQ(PictureFileName(3, -2, ".png"), "Publ\\TMP\\Buffer(3)Img(-2).png");
  EXPECT_EQ(PictureFileName(12, 0, ".JPEG"), "Publ\\TMP\\Buffer(12)Img(0).JPEG");
}

TEST(PageRewriting, ExtensionsStartAtTheLowestDotOfTheLastSixCharacters) {
  struct Case {
    const char* address;
    const char* extension;
    bool picture;
  };
  const Case test_cases[] = {
      {"http://h/a.png", ".png", true},
      {"http://h/a.PNG", ".PNG", true},
      {"http://h/photo.jpeg", ".jpeg", true},
      {"http://h/a.JpG", ".JpG", true},
      {"http://h/a.bmp", ".bmp", true},
      {"http://h/a.xpm", ".xpm", true},
      {"http://h/a.gif", ".gif", false},
      {"http://h/a.b.png", ".b.png", false},  // two dots among the last six
      {"http://h/x.ab.png", ".png", true},    // the first dot lies seven from the end
      {"http://h/picture", "", false},
      {"http://h/x.png?v=2", "", false},
      {".png", ".png", true},
      {"", "", false},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(PictureExtension(c.address), c.extension);
    EXPECT_EQ(IsPictureExtension(PictureExtension(c.address)), c.picture);
  }
}

TEST(PageRewriting, PicturesAreNumberedFromTheEndOfThePage) {
  // Three pictures: the last gets -2, the one before it -1; the first, a ".gif", is still
  // requested but gets no number and shows the placeholder.
  const std::string page =
      "<p><img src=\"http://h/anim.gif\"></p>\r\n"
      "<p><IMG alt=\"one\" SRC=\"http://h/one.png\"></p>\r\n"
      "<p><img src=\"http://h/two.PNG\" width=\"10\"></p>\r\n";
  const Rewritten result =
      Rewrite(page, 4, {"http://h/anim.gif", "http://h/one.png", "http://h/two.PNG"});
  ASSERT_EQ(result.requests.size(), 3u);
  EXPECT_EQ(result.requests[0].address, "http://h/two.PNG");
  EXPECT_EQ(result.requests[0].file_name, "Publ\\TMP\\Buffer(4)Img(-2).PNG");
  EXPECT_EQ(result.requests[1].address, "http://h/one.png");
  EXPECT_EQ(result.requests[1].file_name, "Publ\\TMP\\Buffer(4)Img(-1).png");
  EXPECT_EQ(result.requests[2].address, "http://h/anim.gif");
  EXPECT_EQ(result.requests[2].file_name, "");
  EXPECT_EQ(result.text,
            "<p><img src=\"Publ\\TMP\\ErroOpenImagePubl.png\"></p>\r\n"
            "<p><IMG alt=\"one\" SRC=\"Publ\\TMP\\Buffer(4)Img(-1).png\"></p>\r\n"
            "<p><img src=\"Publ\\TMP\\Buffer(4)Img(-2).PNG\" width=\"10\"></p>\r\n");
}

TEST(PageRewriting, FailedAndRelativePicturesShowThePlaceholderButKeepTheirNumber) {
  // The relative address gets a file name and is requested; its request cannot succeed.
  const Rewritten result =
      Rewrite("<img src=\"img/a.png\"><img src=\"http://h/b.png\">", 1, {"http://h/b.png"});
  ASSERT_EQ(result.requests.size(), 2u);
  EXPECT_EQ(result.requests[1].file_name, "Publ\\TMP\\Buffer(1)Img(-1).png");
  EXPECT_EQ(result.text,
            "<img src=\"Publ\\TMP\\ErroOpenImagePubl.png\">"
            "<img src=\"Publ\\TMP\\Buffer(1)Img(-2).png\">");
}

TEST(PageRewriting, OnlyDoubleQuotedAddressesAfterSrcAreFound) {
  struct Case {
    const char* page;
    std::vector<std::string> addresses;  // requested, in order
  };
  const Case test_cases[] = {
      {"<p>no pictures</p>", {}},
      {"<img alt=\"x\">", {}},                          // no "src"
      {"<img src=http://h/a.png>", {}},                 // unquoted
      {"<img src='http://h/a.png'>", {}},               // single quotes
      {"<img src='http://h/a.png' alt=\"b\">", {"b"}},  // the scan goes on to a double quote
      {"<img src=\"http://h/a.png>", {}},               // never closed
      {"<ImG sRc=\"http://h/a.png\">", {"http://h/a.png"}},
      // The test is textual: "img" inside a word starts a scan too.
      {"<p>imgs</p><b src=\"http://h/c.png\">", {"http://h/c.png"}},
      {"<img src=\"\">", {""}},
  };
  for (const Case& c : test_cases) {
    SCOPED_TRACE(c.page);
    std::vector<std::string> addresses;
    for (const auto& request : Rewrite(c.page, 1).requests) addresses.push_back(request.address);
    EXPECT_EQ(addresses, c.addresses);
  }
}

TEST(PageRewriting, AnAddressIsReplacedOnceEvenWhenTheNameIsLonger) {
  // The later picture's longer file name does not move the earlier picture's address.
  const Rewritten result = Rewrite("<img src=\"http://h/a.png\">x<img src=\"http://h/b.png\">", 2,
                                   {"http://h/a.png", "http://h/b.png"});
  EXPECT_EQ(result.text,
            "<img src=\"Publ\\TMP\\Buffer(2)Img(-1).png\">x"
            "<img src=\"Publ\\TMP\\Buffer(2)Img(-2).png\">");
  EXPECT_EQ(result.requests.size(), 2u);
}

}  // namespace
}  // namespace orvanta
