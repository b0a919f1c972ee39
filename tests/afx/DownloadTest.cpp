// Downloads through CInternetSession (WinINet) from tools/fwserver.py, which
// CTest starts around this program (fwserver.py --exec) and whose address and
// folder arrive in the environment.
#include "platform/afx/CFile.h"
#include "platform/afx/CInternetSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns an empty string when the variable is unset or its value needs 1,024 characters or more.
// In those cases GetEnvironmentVariableW returns 0 or the size it would need.
CString Environment(const wchar_t* name)
{
    wchar_t value[1024] = {};
    const DWORD n = ::GetEnvironmentVariableW(name, value, 1024);
    return n > 0 && n < 1024 ? CString(value) : CString();
}

class Download : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, so every test can assume both the server address
    // and the served folder are set.
    void SetUp() override
    {
        m_url = Environment(L"VELACOR_FWSERVER_URL");
        m_root = Environment(L"VELACOR_FWSERVER_ROOT_WIN");
        ASSERT_FALSE(m_url.IsEmpty()) << "no server: run this test through CTest (tools/fwserver.py --exec)";
        ASSERT_FALSE(m_root.IsEmpty());
    }

    // Puts a file into the served folder.
    void Serve(const wchar_t* name, const std::string& bytes)
    {
        // m_root is the folder the server reads from, so a file written here can be downloaded as
        // m_url followed by its name.
        CFile file;
        ASSERT_TRUE(file.Open(m_root + L"\\" + name, CFile::modeCreate | CFile::modeWrite))
            << "cannot write the fixture";
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }

    // Reads the whole answer in 1,024-byte pieces, as the program does.
    static std::string ReadAll(CHttpFile& file)
    {
        std::string body;
        char chunk[1024];
        // The loop ends on the first read that returns 0 bytes; shorter reads are appended as they
        // come.
        for (UINT n; (n = file.Read(chunk, sizeof chunk)) > 0;)
            body.append(chunk, n);
        return body;
    }

    static std::string Pattern(std::size_t size)
    {
        // Byte i is (7i + i/256) mod 256, so i = 0 gives 0 and i = 300 gives 2101 mod 256 = 53.
        // The data contains zero bytes, and each 256-byte block differs from the one before by 1.
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        return bytes;
    }

    CString m_url;
    CString m_root;
};

// RELOAD sends each request to the server rather than serving it from a cache, and TRANSFER_BINARY
// asks for the bytes unchanged.
constexpr DWORD kFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY;

TEST_F(Download, BodyStatusAndLength)
{
    const std::string image = Pattern(10240); // zero bytes included
    Serve(L"image.bin", image);
    CInternetSession session;
    CHttpFile* file = session.OpenURL(m_url + L"image.bin", 1, kFlags);
    ASSERT_NE(file, nullptr);
    DWORD status = 0;
    EXPECT_TRUE(file->QueryInfoStatusCode(status));
    EXPECT_EQ(status, 200u);
    ULONGLONG length = 0;
    EXPECT_TRUE(file->QueryContentLength(length));
    EXPECT_EQ(length, image.size());
    EXPECT_EQ(file->GetLength(), image.size());
    CString contentType;
    EXPECT_TRUE(file->QueryInfo(HTTP_QUERY_CONTENT_TYPE, contentType));
    EXPECT_EQ(contentType, L"application/octet-stream");
    EXPECT_EQ(ReadAll(*file), image);
    // OpenURL hands the file to the caller, which closes and deletes it.
    file->Close();
    delete file;
}

TEST_F(Download, MissingFileAnswers404WithItsPage)
{
    CInternetSession session;
    CHttpFile* file = session.OpenURL(m_url + L"no-such-file", 1, kFlags);
    ASSERT_NE(file, nullptr) << "an error page still opens";
    DWORD status = 0;
    EXPECT_TRUE(file->QueryInfoStatusCode(status));
    EXPECT_EQ(status, 404u);
    ULONGLONG length = 0;
    EXPECT_TRUE(file->QueryContentLength(length));
    const std::string page = ReadAll(*file);
    EXPECT_EQ(page.size(), length);
    EXPECT_NE(page.find("404"), std::string::npos);
    delete file;
}

TEST_F(Download, ServerErrorStatus)
{
    Serve(L"list.txt", "x");
    CInternetSession session;
    // The test expects the server to answer a path under _status/500/ with that status instead of
    // the file.
    CHttpFile* file = session.OpenURL(m_url + L"_status/500/list.txt", 1, kFlags);
    ASSERT_NE(file, nullptr);
    DWORD status = 0;
    EXPECT_TRUE(file->QueryInfoStatusCode(status));
    EXPECT_EQ(status, 500u);
    delete file;
}

TEST_F(Download, ReadStringOverHttp)
{
    Serve(L"Firmware", "0x6460,1.2,English\r\n0x6480,2.0,French\nlast");
    CInternetSession session;
    CHttpFile* file = session.OpenURL(m_url + L"Firmware", 1, kFlags);
    ASSERT_NE(file, nullptr);
    std::vector<CString> lines;
    CString line;
    while (file->ReadString(line))
        lines.push_back(line);
    // Lines may end in CR LF or in LF alone, and a final line without an end is still returned.
    EXPECT_EQ(lines, (std::vector<CString>{L"0x6460,1.2,English", L"0x6480,2.0,French", L"last"}));
    delete file;
}

TEST_F(Download, ConnectionDroppedMidBodyIsVisible)
{
    const std::string image = Pattern(50000);
    Serve(L"cut.img", image);
    CInternetSession session;
    // Here the server is expected to break the connection after 1,000 bytes while still announcing
    // the full size.
    CHttpFile* file = session.OpenURL(m_url + L"_drop/1000/cut.img", 1, kFlags);
    ASSERT_NE(file, nullptr);
    ULONGLONG length = 0;
    EXPECT_TRUE(file->QueryContentLength(length));
    EXPECT_EQ(length, image.size()) << "the full size is announced";
    std::string body;
    bool failed = false;
    try {
        body = ReadAll(*file);
    } catch (CInternetException* e) {
        failed = true;
        e->Delete();
    }
    EXPECT_TRUE(failed || body.size() < length) << "a cut transfer either fails or comes out shorter than announced";
    // Whatever did arrive must be an exact prefix of the served file.
    EXPECT_EQ(body, image.substr(0, body.size()));
    delete file;
}

TEST_F(Download, DelayedAnswerArrives)
{
    Serve(L"slow.txt", "late");
    CInternetSession session;
    CHttpFile* file = session.OpenURL(m_url + L"_delay/500/slow.txt", 1, kFlags);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ReadAll(*file), "late");
    delete file;
}

TEST_F(Download, UnreachableServerThrows)
{
    CInternetSession session;
    // Port 1 on the local host normally refuses at once; the 5,000 ms connect timeout bounds the
    // wait if it does not.
    session.SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, 5000);
    bool thrown = false;
    try {
        delete session.OpenURL(L"http://127.0.0.1:1/x", 1, kFlags);
    } catch (CInternetException* e) {
        thrown = true;
        EXPECT_NE(e->m_dwError, 0u);
        wchar_t message[256];
        EXPECT_TRUE(e->GetErrorMessage(message, 256));
        e->Delete();
    }
    EXPECT_TRUE(thrown);

    DWORD error = 0;
    // TryOpenURL reports the same failure through a null result and an error code instead of an
    // exception.
    EXPECT_EQ(session.TryOpenURL(L"http://127.0.0.1:1/x", &error, 1, kFlags), nullptr);
    EXPECT_NE(error, 0u);
}

TEST_F(Download, OnlyWebAddressesOpen)
{
    CInternetSession session;
    DWORD error = 0;
    // File and ftp addresses are refused with ERROR_INTERNET_UNRECOGNIZED_SCHEME, whether through
    // the error code or the exception.
    EXPECT_EQ(session.TryOpenURL(L"file:///C:/windows/win.ini", &error), nullptr);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_INTERNET_UNRECOGNIZED_SCHEME));
    bool thrown = false;
    try {
        delete session.OpenURL(L"ftp://127.0.0.1/x");
    } catch (CInternetException* e) {
        thrown = true;
        EXPECT_EQ(e->m_dwError, static_cast<DWORD>(ERROR_INTERNET_UNRECOGNIZED_SCHEME));
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

} // namespace
