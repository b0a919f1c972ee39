/*
 * Checks the file classes on real files in a temporary folder: CFile for raw reads, writes, seeks,
 * renames and failure reports, CStdioFile for line reading and text-mode writing with ANSI
 * conversion, and CFileFind for pattern searches. The WriteBytes and ReadBytes helpers go through
 * CFile themselves. Failures come back either as FALSE with a filled CFileException or as a thrown
 * CFileException pointer, depending on the call.
 */
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/CFileFind.h"
#include "platform/afx/CStdioFile.h"
#include "platform/afx/TextConversion.h"

#include "tests/afx/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// An ASSERT failure here returns only from this helper; the calling test goes on and fails at its
// own checks.
void WriteBytes(const CString& path, const std::string& bytes)
{
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite)) << "cannot create the fixture file";
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}

std::string ReadBytes(const CString& path)
{
    CFile file;
    // A file that cannot be opened yields a marker string, so the caller's comparison fails with a
    // readable value.
    if (!file.Open(path, CFile::modeRead))
        return "<cannot open>";
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    // An empty file skips the read, and resize keeps only the bytes that Read actually returned.
    const UINT n = bytes.empty() ? 0 : file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
    bytes.resize(n);
    return bytes;
}

std::vector<CString> ReadLines(const CString& path)
{
    std::vector<CString> lines;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return {CString(L"<cannot open>")};
    CString line;
    while (file.ReadString(line))
        lines.push_back(line);
    // Once ReadString returns false, the string passed in has been cleared; this check holds that
    // for every file read here.
    EXPECT_TRUE(line.IsEmpty()) << "ReadString leaves an empty line at the end";
    return lines;
}

TEST(CFile, WriteReadSeekAndLength)
{
    TempFolder folder;
    const CString path = folder.Path(L"data.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone));
    const char data[] = "0123456789";
    file.Write(data, 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_EQ(file.Seek(3, CFile::begin), 3u);
    char buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "3456");
    // Seeking -2 from the end of the 10 bytes lands at 8, so the next 4-byte read returns only 2
    // bytes.
    EXPECT_EQ(file.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(file.Read(buffer, 4), 2u) << "a read stops at the end";
    EXPECT_EQ(file.Read(buffer, 4), 0u) << "0 at the end";
    EXPECT_EQ(file.GetFileName(), L"data.bin");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST(CFile, CreateTruncatesUnlessNoTruncate)
{
    TempFolder folder;
    const CString path = folder.Path(L"keep.txt");
    WriteBytes(path, "old content");
    {
        CFile file;
        // modeNoTruncate keeps the existing bytes, so the write lands after them once SeekToEnd
        // moves the position to 11.
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
        file.SeekToEnd();
        file.Write("+", 1);
    }
    EXPECT_EQ(ReadBytes(path), "old content+");
    WriteBytes(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
}

TEST(CFile, OpenFailureReportsCause)
{
    TempFolder folder;
    CFile file;
    CFileException error;
    // When an error object is passed, Open returns FALSE and records the cause and the path
    // instead of throwing.
    EXPECT_FALSE(file.Open(folder.Path(L"missing.bin"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, folder.Path(L"missing.bin"));
    EXPECT_FALSE(file.Open(folder.Folder(), CFile::modeRead, &error)) << "a folder is no file";
    EXPECT_FALSE(file.IsOpen());
}

TEST(CFile, ConstructorThrowsOnFailure)
{
    TempFolder folder;
    bool thrown = false;
    try {
        // The constructor cannot return a result, so it reports failure by throwing a
        // heap-allocated exception that the catcher frees with Delete.
        CFile file(folder.Path(L"missing.bin"), CFile::modeRead);
    } catch (CFileException* e) {
        thrown = true;
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        wchar_t message[64];
        EXPECT_TRUE(e->GetErrorMessage(message, 64));
        EXPECT_NE(message[0], L'\0');
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(CFile, RenameAndRemove)
{
    TempFolder folder;
    const CString from = folder.Path(L"copy.bin");
    const CString to = folder.Path(L"final.bin");
    WriteBytes(from, "image");
    CFile::Rename(from, to);
    EXPECT_EQ(ReadBytes(to), "image");

    WriteBytes(from, "second");
    bool thrown = false;
    try {
        CFile::Rename(from, to); // the target exists: refused, nothing replaced
    } catch (CFileException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(ReadBytes(to), "image");

    CFile::Remove(from);
    thrown = false;
    try {
        CFile::Remove(from);
    } catch (CFileException* e) {
        thrown = true;
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

#ifdef _WIN32
TEST(CFile, ShareModes)
{
    TempFolder folder;
    const CString path = folder.Path(L"shared.bin");
    WriteBytes(path, "x");
    CFile exclusive;
    // shareExclusive makes any second open fail with sharingViolation until Close. With
    // shareDenyNone on both handles, two readers can have the file open at once.
    ASSERT_TRUE(exclusive.Open(path, CFile::modeRead | CFile::shareExclusive));
    CFile second;
    CFileException error;
    EXPECT_FALSE(second.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    exclusive.Close();

    CFile reader;
    ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyNone));
    CFile otherReader;
    EXPECT_TRUE(otherReader.Open(path, CFile::modeRead | CFile::shareDenyNone));
}
#endif

struct LineCase
{
    const char* name;
    std::string bytes;
    std::vector<CString> lines;
};

TEST(CStdioFile, ReadStringLineEnds)
{
    const std::string longLine(10000, 'x');
    // With 4,095 bytes, the CR is the last byte of a 4,096-byte first chunk and the LF starts the
    // second, so the pair must still count as one line end.
    const std::string boundary(4095, 'b'); // its CR ends the first read chunk, the LF starts the next
    // Only CR LF or a lone LF ends a line. A CR not followed by LF stays in the text, and in
    // "a\r\r\n" only the last CR pairs with the LF. An empty file gives no lines, while three bare
    // line ends give three empty ones.
    const LineCase cases[] = {
        {"CR LF", "first\r\nsecond\r\n", {L"first", L"second"}},
        {"LF", "first\nsecond\n", {L"first", L"second"}},
        {"mixed", "a\r\nb\nc\r\n", {L"a", L"b", L"c"}},
        {"last line without end", "key=1\nkey=2", {L"key=1", L"key=2"}},
        {"empty file", "", {}},
        {"only line ends", "\n\r\n\n", {L"", L"", L""}},
        {"lone CR stays in the line", "a\rb\n", {L"a\rb"}},
        {"CR before CR LF", "a\r\r\n", {L"a\r"}},
        {"long line", longLine + "\r\nend", {CString(longLine.c_str()), L"end"}},
        {"CR LF across read chunks", boundary + "\r\nnext", {CString(boundary.c_str()), L"next"}},
    };
    TempFolder folder;
    for (const LineCase& c : cases) {
        const CString path = folder.Path(L"lines.txt");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadLines(path), c.lines) << "case: " << c.name;
    }
}

TEST(CStdioFile, ReadsAnsiText)
{
    // The byte checks assume Windows-1252, where 0xE9 is é and 0x80 is €; on any other ANSI code
    // page the test is skipped.
    if (afx::AnsiToWide("\xE9") != L"\u00E9")
        GTEST_SKIP() << "the ANSI code page here is not Windows-1252";
    TempFolder folder;
    const CString path = folder.Path(L"ansi.txt");
    WriteBytes(path, "caf\xE9=\x80\r\n");
    EXPECT_EQ(ReadLines(path), std::vector<CString>{L"café=€"});
}

TEST(CStdioFile, WriteStringUsesCrLfInTextMode)
{
    TempFolder folder;
    const CString path = folder.Path(L"out.txt");
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        // In text mode each \n is written as CR LF, and text without a line end is written without
        // one.
        file.WriteString(L"[Manager Information]\n");
        file.WriteString(L"Version=1.2\n");
        file.WriteString(L"no end");
    }
    EXPECT_EQ(ReadBytes(path), "[Manager Information]\r\nVersion=1.2\r\nno end");
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString(L"a\nb\n");
    }
    EXPECT_EQ(ReadBytes(path), "a\nb\n") << "binary mode writes the text unchanged";
    EXPECT_EQ(ReadLines(path), (std::vector<CString>{L"a", L"b"}));
}

TEST(CStdioFile, WriteStringConvertsToAnsi)
{
    if (afx::AnsiToWide("\xE9") != L"\u00E9")
        GTEST_SKIP() << "the ANSI code page here is not Windows-1252";
    TempFolder folder;
    const CString path = folder.Path(L"ansi-out.txt");
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
        // Without a text or binary flag the file behaves as text here, so \n becomes CR LF. Ж has
        // no Windows-1252 byte and is written as '?'.
        file.WriteString(L"é€Ж\n");
    }
    EXPECT_EQ(ReadBytes(path), "\xE9\x80?\r\n");
}

TEST(CStdioFile, RawReadAfterReadStringContinuesAtTheLine)
{
    TempFolder folder;
    const CString path = folder.Path(L"mixed.bin");
    WriteBytes(path, "header\r\nBINARY");
    CStdioFile file(path, CFile::modeRead);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"header");
    // Position 8 is just past "header\r\n" (6 + 2 bytes). ReadString leaves the file position at
    // the line end even though it reads in chunks, so a raw Read continues from there.
    EXPECT_EQ(file.GetPosition(), 8u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 6u);
    EXPECT_EQ(std::string(buffer, 6), "BINARY");
    file.SeekToBegin();
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"header");
}

TEST(CFileFind, FindsMatchesIgnoringCase)
{
    TempFolder folder;
    WriteBytes(folder.Path(L"a.img"), "1");
    WriteBytes(folder.Path(L"B.IMG"), "22");
    WriteBytes(folder.Path(L"c.txt"), "333");
    // A folder named sub.img also matches *.img; the loop skips it through IsDirectory.
    std::filesystem::create_directory(std::filesystem::path(folder.Folder().GetString()) / "sub.img");

    CFileFind find;
    std::vector<CString> names;
    BOOL more = find.FindFile(folder.Path(L"*.img"));
    EXPECT_TRUE(more);
    // FindNextFile must run before an entry can be read, and it returns FALSE for the last entry,
    // which is still valid. So the loop handles that entry and only then stops.
    while (more) {
        more = find.FindNextFile();
        if (find.IsDirectory())
            continue;
        names.push_back(find.GetFileName());
        EXPECT_EQ(find.GetFilePath(), folder.Path(find.GetFileName()));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<CString>{L"B.IMG", L"a.img"}));

    ASSERT_TRUE(find.FindFile(folder.Path(L"C.TXT")));
    find.FindNextFile();
    EXPECT_EQ(find.GetLength(), 3u);
    EXPECT_EQ(find.GetFileTitle(), L"c");
    EXPECT_FALSE(find.IsDirectory());

    EXPECT_FALSE(find.FindFile(folder.Path(L"orbis.bin")));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_EQ(find.GetFileName(), L"");
}

TEST(CFileFind, AllEntriesWithDots)
{
    TempFolder folder;
    WriteBytes(folder.Path(L"noext"), "");
    CFileFind find;
    int files = 0;
    int dots = 0;
    // *.* also returns the . and .. entries, which IsDots counts. The empty file without an
    // extension is the only regular file.
    BOOL more = find.FindFile(folder.Path(L"*.*"));
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            ++dots;
        else if (!find.IsDirectory())
            ++files;
    }
    EXPECT_EQ(files, 1) << "*.* also matches a name without a dot";
    EXPECT_EQ(dots, 2);
}

} // namespace
