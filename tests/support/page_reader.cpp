/*
 * Turns a PDF into pages of words with their places and fonts, and answers questions about them:
 * what a page says, what stands on one line, what overlaps or runs into the margin. Text and
 * rendering come from the poppler library, while links, pictures and the soundness check come from
 * command line tools whose output or exit code is read. Places are in points from the top left
 * corner, so a larger top lies further down. Words keep the order in which poppler lists them,
 * which the searches in Text() rely on.
 */
#include "support/page_reader.h"

#include "support/run_program.h"

#include <QImage>
#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

/// Boxes reach from the font's ascent to its descent, so those of neighbouring lines may touch.
constexpr double kTolerance = 0.75;

PrintedPage ReadPage(const poppler::page& page)
{
    PrintedPage result{page.page_rect().width(), page.page_rect().height()};
    // Without this option the boxes carry no font name or size.
    for (const poppler::text_box& box : page.text_list(poppler::page::text_list_include_font)) {
        const poppler::byte_array text = box.text().to_utf8();
        const poppler::rectf place = box.bbox();
        // A font embedded in part has a tag before its name, as in "ABCDEF+Arial", which is cut
        // off below. Without a plus sign, npos + 1 wraps to 0 and the whole name stays.
        const std::string font = box.get_font_name();
        result.words.push_back({{text.begin(), text.end()},
                                place.left(),
                                place.top(),
                                place.right(),
                                place.bottom(),
                                font.substr(font.find('+') + 1),
                                box.get_font_size()});
    }
    return result;
}

std::string Join(const std::vector<PageWord>& words)
{
    std::string text;
    for (const PageWord& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}

bool Overlap(const PageWord& a, const PageWord& b)
{
    // The shared stretch must exceed the tolerance both across and down; it is negative for boxes
    // that lie apart. Words reaching from 10 to 50 and from 49.5 to 80 share 0.5 and so do not
    // overlap.
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kTolerance &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kTolerance;
}

bool IsPageNumber(const PrintedPage& page, std::size_t word)
{
    // Takes in the word "Page" and the one right after it, so in "Page 2 of 3" the last two words
    // do not count.
    return page.words[word].text == "Page" || (word > 0 && page.words[word - 1].text == "Page");
}

/// The rows of a table that a poppler tool prints, each split into its words.
std::vector<std::vector<std::string>> TableOf(const std::string& tool, const std::vector<std::string>& arguments)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream output(RunProgram(tool, arguments).output);
    for (std::string line; std::getline(output, line);) {
        std::istringstream cells(line);
        // Cells are split at white space, so a cell with a space in it becomes two and moves those
        // after it. A blank line gives an empty row; callers check a row's size before they index
        // it.
        rows.emplace_back(std::istream_iterator<std::string>(cells), std::istream_iterator<std::string>());
    }
    return rows;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const PageWord& word)
{
    return out << '"' << word.text << "\" at " << word.left << ',' << word.top << " to " << word.right << ','
               << word.bottom;
}

std::string PrintedPage::Text() const
{
    return Join(words);
}

bool PrintedPage::Contains(std::string_view text) const
{
    // Words are joined by single spaces, so a phrase is found across words when poppler lists them
    // one after the other.
    return Text().find(text) != std::string::npos;
}

const PageWord& PrintedPage::Word(std::string_view text) const
{
    // The first match wins when the word occurs more than once. The reference points into this
    // page and is good as long as its words are.
    const auto word = std::ranges::find(words, text, &PageWord::text);
    if (word == words.end())
        throw std::runtime_error("No word \"" + std::string(text) + "\" in: " + Text());
    return *word;
}

std::string PrintedPage::LineOf(std::string_view word) const
{
    const PageWord& known = Word(word);
    // A word is on the line when its box spans this middle. For a known word from 100 to 112 the
    // middle is 106: one from 105 to 117 belongs, while the next line's, from 112 to 124, does
    // not, though the boxes touch.
    const double middle = (known.top + known.bottom) / 2;
    std::vector<PageWord> level;
    std::ranges::copy_if(words, std::back_inserter(level),
                         [middle](const PageWord& other) { return other.top < middle && middle < other.bottom; });
    std::ranges::sort(level, {}, &PageWord::left);
    return Join(level);
}

PrintedPages ReadPages(const std::filesystem::path& pdf)
{
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(pdf));
    if (!document)
        throw std::runtime_error("Not a PDF file: " + pdf.string());
    PrintedPages pages;
    // The caller owns what create_page returns; the temporary pointer frees the page after
    // ReadPage has copied its words.
    for (int index = 0; index < document->pages(); ++index)
        pages.push_back(ReadPage(*std::unique_ptr<poppler::page>(document->create_page(index))));
    return pages;
}

std::vector<std::size_t> PagesContaining(const PrintedPages& pages, std::string_view text)
{
    std::vector<std::size_t> numbers;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // Numbers start at 1 as on paper, and a page is listed once however often it holds the
        // text.
        if (pages[index].Contains(text))
            numbers.push_back(index + 1);
    }
    return numbers;
}

std::vector<std::string> WordsStartingWith(const PrintedPages& pages, std::string_view prefix)
{
    std::vector<std::string> found;
    for (const PrintedPage& page : pages) {
        for (const PageWord& word : page.words) {
            if (word.text.starts_with(prefix))
                found.push_back(word.text);
        }
    }
    return found;
}

std::vector<std::string> LayoutProblems(const PrintedPages& pages, double marginPoints)
{
    // Words may reach into the margin by the tolerance: a margin of 36 points is tested as 35.25.
    const double margin = marginPoints - kTolerance;
    std::vector<std::string> problems;
    for (const PrintedPage& page : pages) {
        // The page's number comes from its address within the vector, so the loop must go by
        // reference; a copy would give a meaningless number.
        const auto report = [&](const auto&... parts) {
            std::ostringstream line;
            ((line << "page " << &page - pages.data() + 1 << ": ") << ... << parts);
            problems.push_back(line.str());
        };
        for (std::size_t index = 0; index < page.words.size(); ++index) {
            const PageWord& word = page.words[index];
            // Page numbers may stand in the upper half of the bottom margin. On a page 792 high
            // with a margin of 36, other words must end by 756.75 and a page number by 774.375.
            const double lowest = page.height - (IsPageNumber(page, index) ? margin / 2 : margin);
            if (word.left < margin || word.top < margin || word.right > page.width - margin || word.bottom > lowest)
                report(word, " enters the margin");
            // Comparing with earlier words alone reports each pair once and no word against
            // itself.
            for (std::size_t other = 0; other < index; ++other) {
                if (Overlap(word, page.words[other]))
                    report(word, " overlaps ", page.words[other]);
            }
        }
    }
    return problems;
}

std::vector<std::string> ReadLinkAnnotations(const std::filesystem::path& pdf)
{
    std::vector<std::string> links;
    for (const std::vector<std::string>& row : TableOf("pdfinfo", {"-url", pdf})) {
        // The heading row has another second word and drops out here. A link with a space in it
        // would make a fourth cell and be left out.
        if (row.size() == 3 && row[1] == "Annotation")
            links.push_back(row[2]);
    }
    return links;
}

std::vector<std::string> ReadLinks(const std::filesystem::path& pdf)
{
    std::vector<std::string> links;
    for (const std::string& link : ReadLinkAnnotations(pdf)) {
        // A linear search instead of a set keeps the links in the order of their first appearance.
        if (std::ranges::find(links, link) == links.end())
            links.push_back(link);
    }
    return links;
}

int CountStoredPictures(const std::filesystem::path& pdf)
{
    constexpr std::size_t kTypeColumn = 2;
    constexpr std::size_t kObjectColumn = 10;

    // The tool lists a picture for each use, so one logo on three pages gives three rows with the
    // same object number and counts once. Soft masks have a type of their own and are not counted.
    std::set<std::string> objects;
    for (const std::vector<std::string>& row : TableOf("pdfimages", {"-list", pdf})) {
        if (row.size() > kObjectColumn && (row[kTypeColumn] == "image" || row[kTypeColumn] == "stencil"))
            objects.insert(row[kObjectColumn]);
    }
    return static_cast<int>(objects.size());
}

bool IsSoundPdf(const std::filesystem::path& pdf)
{
    // qpdf ends with a code other than 0 for warnings too, so a file that it can read but
    // complains about is not sound here.
    return RunProgram("qpdf", {"--check", pdf}).exitCode == 0;
}

QImage RenderFirstPage(const std::filesystem::path& pdf, int pixelsPerInch)
{
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(pdf.string()));
    const std::unique_ptr<poppler::page> page(document->create_page(0));
    const poppler::image image = poppler::page_renderer().render_page(page.get(), pixelsPerInch, pixelsPerInch);
    const auto* pixels = reinterpret_cast<const uchar*>(image.const_data());
    // The QImage made from the pixels merely points at poppler's buffer, which goes when this
    // function returns; copy() gives the result its own.
    return QImage(pixels, image.width(), image.height(), image.bytes_per_row(), QImage::Format_ARGB32).copy();
}
