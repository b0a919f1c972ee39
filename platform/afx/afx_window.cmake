# Library `afxwin`: the window classes over USER32, GDI32 and the common
# controls (Windows build only). Included by platform/afx/CMakeLists.txt.
set(afxwin_dir ${CMAKE_CURRENT_LIST_DIR})
set(afxwin_classes
  AfxMessagePump AfxPermanentMap AfxTempMap AfxWndHook GetMainDialog
  CWinApp CWnd CWndMessages CDialog CDataExchange
  CGdiObject CPen CBrush CFont CBitmap CDC CPaintDC CClientDC
  CMenu CScrollBar CButton CBitmapButton CStatic CEdit CComboBox CListBox
  CProgressCtrl CSpinButtonCtrl CToolTipCtrl CRichEditCtrl CListCtrl CHeaderCtrl CImageList
  CFileDialog)
set(afxwin_sources)
foreach(class IN LISTS afxwin_classes)
  if(EXISTS ${afxwin_dir}/${class}.cpp)
    list(APPEND afxwin_sources ${afxwin_dir}/${class}.cpp)
  endif()
endforeach()

add_library(afxwin STATIC ${afxwin_sources})
target_include_directories(afxwin PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(afxwin PUBLIC afx comctl32 msimg32 gdi32 ole32 shell32 user32 uuid)
