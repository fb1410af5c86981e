#include "Accessibility.h"

#include <oleacc.h>

#include <string>

namespace vcl::win32 {

namespace {

// The system's accessibility libraries, loaded from the system directory
// alone (never a DLL of that name beside the program) when a screen reader
// first asks, so that a program nobody reads loads none of them. The
// objects are handed over through COM, which the window's thread then
// joins.
struct Oleacc {
    HRESULT(WINAPI* createStandard)(HWND, LONG, REFIID, void**) = nullptr;
    LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    BSTR(WINAPI* allocString)(const OLECHAR*, UINT) = nullptr;
    void(WINAPI* freeString)(BSTR) = nullptr;
    void(WINAPI* uninitialize)() = nullptr;
    // The thread joined COM here, and has not left it.
    bool joined = false;
};

template <typename Function> bool load(HMODULE module, const char* name, Function& function)
{
    FARPROC found = module != nullptr ? GetProcAddress(module, name) : nullptr;
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
    return found != nullptr;
}

// Null until a screen reader first asks, and again once the thread has left
// COM; unavailable for good where the libraries are not there.
Oleacc* loaded = nullptr;
bool unavailable = false;

const Oleacc* oleacc()
{
    static Oleacc functions;
    if (loaded != nullptr || unavailable)
        return loaded;
    HMODULE com = LoadLibraryExA("ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HMODULE automation = LoadLibraryExA("oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HMODULE accessibility = LoadLibraryExA("oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HRESULT(WINAPI * initialize)(LPVOID, DWORD) = nullptr;
    if (!load(com, "CoInitializeEx", initialize)
        || !load(com, "CoUninitialize", functions.uninitialize)
        || !load(accessibility, "CreateStdAccessibleObject", functions.createStandard)
        || !load(accessibility, "LresultFromObject", functions.lresultFromObject)
        || !load(automation, "SysAllocStringLen", functions.allocString)
        || !load(automation, "SysFreeString", functions.freeString)) {
        unavailable = true;
        return nullptr;
    }
    // Joined now or before (S_OK, S_FALSE), each to be left once; or in
    // another apartment already: either way the thread can hand objects out.
    functions.joined = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    loaded = &functions;
    return loaded;
}

bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

LONG systemRole(ws::TAccessibleRole role)
{
    switch (role) {
    case ws::TAccessibleRole::window:
        return ROLE_SYSTEM_WINDOW;
    case ws::TAccessibleRole::textField:
        return ROLE_SYSTEM_TEXT;
    case ws::TAccessibleRole::pushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case ws::TAccessibleRole::link:
        return ROLE_SYSTEM_LINK;
    case ws::TAccessibleRole::staticText:
        break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

// The system's states of the window (focused, invisible, unavailable), with
// the description's in place of the system's guesses.
LONG systemState(LONG standard, const ws::AccessibleState& description)
{
    const auto set = [&standard](LONG flag, bool on) {
        standard = on ? standard | flag : standard & ~flag;
    };
    set(STATE_SYSTEM_FOCUSABLE, description.focusable);
    set(STATE_SYSTEM_DEFAULT, description.isDefault);
    set(STATE_SYSTEM_READONLY, description.readOnly);
    set(STATE_SYSTEM_LINKED, description.linked);
    return standard;
}

// Text in the ANSI code page, as the windows hold it, as a BSTR.
BSTR systemString(const Oleacc& functions, const std::string& text)
{
    const int length
        = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    BSTR string = functions.allocString(nullptr, static_cast<UINT>(length));
    if (string != nullptr)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), string, length);
    return string;
}

// The system's standard object of the window, telling the description's
// answers where the window has one; the description is looked up on every
// question, so it tells the framework's state as it is then. Everything
// else, and every question about a child, is the standard object's.
class AccessibleObject final : public IAccessible {
public:
    AccessibleObject(HWND window, IAccessible* standard, DescriptionOf description)
        : window_(window)
        , standard_(standard)
        , description_(description)
    {
    }
    ~AccessibleObject() { standard_->Release(); }
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch))
            || IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The standard object's other interfaces (its window, its children).
        return standard_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = --references_;
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
        DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return standard_->Invoke(
            member, id, locale, flags, parameters, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }

    // A text field is named by the system's own rule, from the label just
    // before it in window order: the label that names it in the form's
    // description, which is the framework's name too.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const ws::AccessibleState* described = descriptionOf(child);
        if (described == nullptr || described->role == ws::TAccessibleRole::textField)
            return standard_->get_accName(child, name);
        if (name == nullptr)
            return E_POINTER;
        const Oleacc* functions = oleacc();
        if (functions == nullptr)
            return E_FAIL;
        *name = systemString(*functions, described->name);
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        const ws::AccessibleState* described = descriptionOf(child);
        if (described == nullptr)
            return standard_->get_accRole(child, role);
        if (role == nullptr)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = systemRole(described->role);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        const ws::AccessibleState* described = descriptionOf(child);
        if (described == nullptr)
            return standard_->get_accState(child, state);
        if (state == nullptr)
            return E_POINTER;
        VARIANT standard {};
        const LONG standardState
            = SUCCEEDED(standard_->get_accState(child, &standard)) && standard.vt == VT_I4
            ? standard.lVal
            : 0;
        state->vt = VT_I4;
        state->lVal = systemState(standardState, *described);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override
    {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard_->get_accSelection(children);
    }

    // The system's own text for the action where it gives one (Windows'
    // standard button says "Press" in the desktop's language), otherwise
    // the names Windows' own controls give a press and a link's jump.
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        const ws::AccessibleState* described = descriptionOf(child);
        if (described == nullptr)
            return standard_->get_accDefaultAction(child, action);
        if (action == nullptr)
            return E_POINTER;
        *action = nullptr;
        if (described->action == ws::TAccessibleAction::none)
            return S_FALSE;
        const Oleacc* functions = oleacc();
        if (functions == nullptr)
            return E_FAIL;
        BSTR standard = nullptr;
        if (standard_->get_accDefaultAction(child, &standard) == S_OK && standard != nullptr
            && standard[0] != L'\0') {
            *action = standard;
            return S_OK;
        }
        functions->freeString(standard);
        *action = systemString(
            *functions, described->action == ws::TAccessibleAction::press ? "Press" : "Jump");
        return *action != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(
        LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return standard_->accHitTest(left, top, child);
    }

    // Performed as the control's input is: posted to its window, whose
    // procedure hands it to the framework, errors going to the error box.
    // The caller, a screen reader in another process, waits for no
    // handler, which may look a name up or open a box.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        const ws::AccessibleState* described = descriptionOf(child);
        if (described == nullptr)
            return standard_->accDoDefaultAction(child);
        if (described->action == ws::TAccessibleAction::none)
            return DISP_E_MEMBERNOTFOUND;
        return PostMessageA(window_, kDefaultActionMessage, 0, 0) != FALSE ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    [[nodiscard]] const ws::AccessibleState* descriptionOf(const VARIANT& child) const
    {
        if (!isSelf(child) || IsWindow(window_) == FALSE)
            return nullptr;
        return description_(window_);
    }

    HWND window_;
    IAccessible* standard_;
    DescriptionOf description_;
    LONG references_ = 1;
};

} // namespace

// Leaving COM lets go of every object still handed out, while the system's
// standard objects they hold are still loaded; a process that leaves it
// only at its exit may release them after their library has gone.
void endAccessibility()
{
    if (loaded != nullptr && loaded->joined)
        loaded->uninitialize();
    loaded = nullptr;
}

bool answerAccessibleObject(
    HWND window, WPARAM wParam, LPARAM lParam, DescriptionOf description, LRESULT& result)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return false;
    const Oleacc* functions = oleacc();
    void* standard = nullptr;
    if (functions == nullptr
        || FAILED(functions->createStandard(
            window, OBJID_CLIENT, __uuidof(IAccessible), &standard)))
        return false;
    auto* object
        = new AccessibleObject(window, static_cast<IAccessible*>(standard), description);
    result = functions->lresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return true;
}

} // namespace vcl::win32
