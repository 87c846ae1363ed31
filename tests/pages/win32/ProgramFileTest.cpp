// Quorin.exe as Windows shows it in the file's properties: every resource
// tagged Korean, as the version record's own text block is, and a version
// record that names the copyright holder of the Debian copyright file.
#include "QuorinVersion.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using ui::win32::Narrow;
using ui::win32::Widen;

struct Resource {
    ULONG_PTR type; // the resource types of the program are all numbered
    std::wstring name;
    WORD language;
};

// Numbered names (IS_INTRESOURCE) become their number in decimal text, so a resource numbered 1 is
// named "1"; string names are copied into the result.
std::wstring NameOf(LPCWSTR name)
{
    return IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
}

// Walks the module's resources through three nested enumerations (types, then names, then
// languages), giving one Resource for each type, name and language found.
std::vector<Resource> ResourcesOf(HMODULE module)
{
    struct Walk {
        HMODULE module;
        std::vector<Resource> found;
    } walk{module, {}};
    // The lambdas capture nothing, so they convert to the plain callback pointers the API takes;
    // the Walk's address rides down every level as the LONG_PTR data.
    EnumResourceTypesW(
        module,
        [](HMODULE from, LPWSTR type, LONG_PTR data) -> BOOL {
            EnumResourceNamesW(
                from, type,
                [](HMODULE from, LPCWSTR type, LPWSTR name, LONG_PTR data) -> BOOL {
                    EnumResourceLanguagesW(
                        from, type, name,
                        [](HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR data) -> BOOL {
                            // Innermost level: each call adds one entry, so a resource present in
                            // two languages appears twice.
                            reinterpret_cast<Walk*>(data)->found.push_back(
                                {reinterpret_cast<ULONG_PTR>(type), NameOf(name), language});
                            // Returning TRUE at every level keeps each enumeration going to its
                            // end.
                            return TRUE;
                        },
                        data);
                    return TRUE;
                },
                data);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&walk));
    return walk.found;
}

TEST(ProgramFile, EveryResourceIsKorean)
{
    // Loaded as a data file, so resources can be read without running the program; freed once the
    // names and numbered types are copied out.
    HMODULE program = LoadLibraryExW(Widen(QUORIN_EXE_PATH).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr) << QUORIN_EXE_PATH;
    const std::vector<Resource> resources = ResourcesOf(program);
    FreeLibrary(program);

    std::set<ULONG_PTR> types;
    for (const Resource& resource : resources) {
        types.insert(resource.type);
        // Every resource of every type must carry the Korean language id, not just the version
        // record.
        EXPECT_EQ(resource.language, MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN))
            << "resource " << Narrow(resource.name) << " of type " << resource.type;
    }
    // Only these four types must be present; any other type also passes, as long as it is Korean.
    const ULONG_PTR expected[] = {reinterpret_cast<ULONG_PTR>(RT_ICON), reinterpret_cast<ULONG_PTR>(RT_GROUP_ICON),
                                  reinterpret_cast<ULONG_PTR>(RT_VERSION), reinterpret_cast<ULONG_PTR>(RT_MANIFEST)};
    for (ULONG_PTR type : expected)
        EXPECT_TRUE(types.contains(type)) << "no resource of type " << type;
}

TEST(ProgramFile, VersionRecordNamesTheCopyrightHolder)
{
    const std::wstring path = Widen(QUORIN_EXE_PATH);
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &unused);
    ASSERT_GT(size, 0u) << QUORIN_EXE_PATH;
    std::vector<BYTE> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, record.data()));
    // The text block named by the record's own translation table.
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translation = nullptr;
    UINT length = 0;
    // The translation table holds language and code page pairs; only the first pair is read.
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // Guards the read of the first pair against a short table.
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translation->language, MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN));
    wchar_t block[64];
    // Builds the block name from language and code page as eight hex digits, for example 0x0412
    // and 0x04b0 give "041204b0".
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\LegalCopyright", translation->language, translation->codePage);
    wchar_t* copyright = nullptr;
    ASSERT_TRUE(VerQueryValueW(record.data(), block, reinterpret_cast<void**>(&copyright), &length));
    EXPECT_EQ(Narrow(copyright), QUORIN_COPYRIGHT);
    EXPECT_NE(std::string(QUORIN_COPYRIGHT).find("Quorin"), std::string::npos);
}

} // namespace
