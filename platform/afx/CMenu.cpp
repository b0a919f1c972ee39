/*
 * The object owns one HMENU in m_hMenu. Attach, which LoadMenu and CreatePopupMenu go through,
 * first destroys any menu already held. DestroyMenu nulls the handle so the destructor never frees
 * it twice, and Detach hands ownership out without destroying. FromHandle and GetSubMenu return
 * temporary AfxTempMap wrappers for menus no object owns; the other members forward to the Win32
 * menu calls.
 */
#include "platform/afx/CMenu.h"
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    return AfxTempMap<CMenu, HMENU, &CMenu::m_hMenu>::FromHandle(menu);
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    return Attach(::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId)));
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::Attach(HMENU menu)
{
    // The old menu is destroyed even when the new handle is null, so a failed LoadMenu leaves the
    // object empty and returns FALSE.
    DestroyMenu();
    m_hMenu = menu;
    return menu != nullptr;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    BOOL destroyed = ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    return destroyed;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

int CMenu::GetMenuString(UINT item, LPWSTR text, int maxCount, UINT flags) const
{
    return ::GetMenuStringW(m_hMenu, item, text, maxCount, flags);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrSubMenu, LPCWSTR text)
{
    return ::AppendMenuW(m_hMenu, flags, idOrSubMenu, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrSubMenu, LPCWSTR text)
{
    return ::InsertMenuW(m_hMenu, position, flags, idOrSubMenu, text);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR newId, LPCWSTR text)
{
    return ::ModifyMenuW(m_hMenu, position, flags, newId, text);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT)
{
    // The rectangle argument is not used; the reserved zero and a null rectangle are passed
    // instead.
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr, nullptr);
}
