#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class QImage;

/// A word of a PDF, with its box in points from the page's top-left corner.
struct PageWord
{
    std::string text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    /// The font's name, such as "LiberationSans-Bold", and its size in points.
    std::string font;
    double fontSize = 0;
};

std::ostream& operator<<(std::ostream& out, const PageWord& word);

/// A page as an independent reader sees it.
struct PrintedPage
{
    /// In points.
    double width = 0;
    double height = 0;
    /// In the order in which the reader would read them out, which keeps the rows of the table in theirs.
    std::vector<PageWord> words;

    /// The words, with a blank between each two.
    std::string Text() const;
    /// Whether Text() holds this.
    bool Contains(std::string_view text) const;
    /// The first word that is exactly this; throws when there is none.
    const PageWord& Word(std::string_view text) const;
    /// The words that stand level with that word, from left to right.
    std::string LineOf(std::string_view word) const;
};

using PrintedPages = std::vector<PrintedPage>;

/// Reads a PDF file; throws when it is none.
PrintedPages ReadPages(const std::filesystem::path& pdf);

/// The numbers, from 1, of the pages that contain the text.
std::vector<std::size_t> PagesContaining(const PrintedPages& pages, std::string_view text);

/// The words of all pages that start with `prefix`, in order.
std::vector<std::string> WordsStartingWith(const PrintedPages& pages, std::string_view prefix);

/// A line for each two words that overlap, and for each word that enters the margin. The page number alone belongs
/// into the bottom margin.
std::vector<std::string> LayoutProblems(const PrintedPages& pages, double marginPoints = 36);

/// The addresses of the file's links, each once.
std::vector<std::string> ReadLinks(const std::filesystem::path& pdf);
/// The address of every link of the file, in the order of the file.
std::vector<std::string> ReadLinkAnnotations(const std::filesystem::path& pdf);

/// How many pictures the file stores, however often they are drawn.
int CountStoredPictures(const std::filesystem::path& pdf);

/// The first page as an independent reader draws it.
QImage RenderFirstPage(const std::filesystem::path& pdf, int pixelsPerInch);

/// Whether qpdf finds the file sound.
bool IsSoundPdf(const std::filesystem::path& pdf);
