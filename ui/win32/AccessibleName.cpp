/*
 * Gives a Win32 control the name that screen readers announce, in two ways. The first is an
 * annotation through the annotation service, which a function-local static creates on first use,
 * starting COM on that thread. The second subclasses the control so that WM_GETOBJECT for its
 * client object is answered with a NamedAccessible, a wrapper around the control's standard
 * accessible object that replaces only the control's own name. The name is kept as a heap string
 * in a window property: it is allocated when the control is first named, overwritten when it is
 * renamed, and freed on WM_NCDESTROY, when the subclass is removed.
 */
#include "ui/win32/AccessibleName.h"

#include "ui/win32/Seam.h"

#include <objbase.h>
#include <oleacc.h>

#include <memory>
#include <string>

namespace ui::win32 {
namespace {

// Spelled out here: the SDKs of the two compilers disagree on which of these
// a program may take from a library, and MinGW's uuid library has had wrong
// values for some of them.
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// The property whose string SetAccessibleName sets for the control's client object.
constexpr MSAAPROPID kNameProperty = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// The annotation service of the user-interface thread, made on first use and
// kept until the program ends; nullptr where there is none.
class AnnotationService {
public:
    // The static is constructed on the first call, on that thread, so COM starts in that thread's
    // apartment. If creating the service failed, every call returns nullptr.
    static IAccPropServices* Get()
    {
        static AnnotationService service;
        return service.m_services;
    }

    // Runs when static objects are destroyed at program end. The service is released before
    // CoUninitialize, while COM is still running on the thread.
    ~AnnotationService()
    {
        if (m_services)
            m_services->Release();
        if (m_comStarted)
            CoUninitialize();
    }

    AnnotationService(const AnnotationService&) = delete;
    AnnotationService& operator=(const AnnotationService&) = delete;

private:
    AnnotationService()
    {
        // S_FALSE, meaning COM was already running on the thread, also counts as success and needs
        // its own matching CoUninitialize. A failure such as a thread already in another apartment
        // mode leaves m_comStarted false, so COM is never uninitialised here.
        m_comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        void* services = nullptr;
        // Attempted even when CoInitializeEx failed, since COM may already be running on the
        // thread in another mode.
        if (SUCCEEDED(CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, kAccPropServicesInterface,
                                       &services)))
            m_services = static_cast<IAccPropServices*>(services);
    }

    bool m_comStarted = false;
    IAccPropServices* m_services = nullptr;
};

// A control's standard accessible object under another name: every call but
// the name of the control itself goes to the standard object.
class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible* standard, std::wstring name)
        : m_standard(standard)
        , m_name(std::move(name))
    {
        // Holds its own reference to the standard object, which the private destructor gives back.
        m_standard->AddRef();
    }

    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        // Answers for itself only under the interfaces it implements; every other interface is
        // answered by the standard object.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // IOleWindow, IEnumVARIANT and the like: the standard object's.
        return m_standard->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // Returns the count after the decrement. Only at zero does it delete, and the private
    // destructor makes Release the only way to do so.
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return m_standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return m_standard->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        return m_standard->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        // Only a VT_I4 CHILDID_SELF request gets the new name; requests about child elements, such
        // as a list's items, keep their standard names.
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return m_standard->get_accName(child, name);
        *name = SysAllocStringLen(m_name.data(), static_cast<UINT>(m_name.size()));
        // The caller owns and frees the BSTR. An empty name still gives a non-null empty BSTR, so
        // only a failed allocation returns E_OUTOFMEMORY.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return m_standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return m_standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return m_standard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return m_standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return m_standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return m_standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_standard->put_accValue(child, value);
    }

private:
    ~NamedAccessible() { m_standard->Release(); }

    // Starts at 1: whoever creates the object holds that reference and must Release it.
    ULONG m_references = 1;
    IAccessible* m_standard;
    std::wstring m_name;
};

constexpr UINT_PTR kNamingSubclass = 0x514E; // any number unique among the control's subclasses
// The name a control answers with, kept with the control.
constexpr wchar_t kNameKey[] = L"Quorin.AccessibleName";

// The control's window procedure in front of its own: answers the request
// for its accessible object with the named one.
LRESULT CALLBACK AnswerWithName(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // Null for a control that has not been named, and again once WM_NCDESTROY has removed the
    // property.
    const auto* name = static_cast<const std::wstring*>(GetPropW(control, kNameKey));
    // lParam is compared through its low 32 bits as a LONG, because OBJID_CLIENT is a negative
    // LONG that a wider lParam may not carry sign-extended.
    if (name && message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const LRESULT answer = AtTheSeam(control, LRESULT{0}, [&]() -> LRESULT {
            void* standard = nullptr;
            if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), &standard)))
                return 0;
            // Releases the standard object on every return path; from here on, the
            // NamedAccessible's own reference keeps the object alive.
            std::unique_ptr<IAccessible, void (*)(IAccessible*)> held(static_cast<IAccessible*>(standard),
                                                                     [](IAccessible* object) { object->Release(); });
            auto* named = new NamedAccessible(held.get(), *name);
            // LresultFromObject keeps its own reference for the requesting client, so the Release
            // below drops only the creator's reference. If nothing took a reference, the wrapper
            // is deleted there.
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, named);
            named->Release();
            return result;
        });
        // An answer of 0 means no object was made, so the message goes on to the control's own
        // handling.
        if (answer != 0)
            return answer;
    }
    // The last message a window receives, so the subclass, the property and the string it points
    // to all go here. The message is still passed on below.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &AnswerWithName, kNamingSubclass);
        RemovePropW(control, kNameKey);
        delete name;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void SetAccessibleName(HWND control, std::wstring_view name)
{
    // A null control gets neither the annotation nor the subclass.
    if (!control)
        return;
    const std::wstring text(name);
    // The annotation is set again on every call, renaming included, wherever the service exists.
    if (IAccPropServices* services = AnnotationService::Get())
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kNameProperty, text.c_str());

    // A control named before already has the subclass, so only the kept string changes, and the
    // next WM_GETOBJECT answers with the new name.
    if (auto* named = static_cast<std::wstring*>(GetPropW(control, kNameKey))) {
        *named = text; // named before: renamed
        return;
    }
    auto* kept = new std::wstring(text);
    // The subclass is installed before the property is set, so a message that arrives in between
    // finds no name and is handled as usual. If subclassing fails, the string is freed and only
    // the annotation remains.
    if (!SetWindowSubclass(control, &AnswerWithName, kNamingSubclass, 0)) {
        delete kept;
        return;
    }
    SetPropW(control, kNameKey, kept);
}

} // namespace ui::win32
