#pragma once
// How a page reaches the main dialog: the pages live in the main dialog's page
// frame, so the main dialog is the parent of the page's parent.

class CWnd;

// The parent window of page's parent window; NULL when page is NULL or has no parent.
CWnd* GetMainDialog(CWnd* page);
