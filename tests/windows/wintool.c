/* wintool: what scripts/test-windows asks of Windows itself, run under Wine.
 *   wintool texts        the title and the visible texts of every visible dialog
 *                        window (an installer's page, a message box), one a line
 *   wintool click ID     clicks the button ID of the dialog in front (1 is an
 *                        installer's Next/Install/Finish, 6 Yes, 7 No)
 *   wintool language     the user's display language, e.g. 0405 for Czech
 * Texts are printed as UTF-8. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static void print(const wchar_t* text) {
    char utf8[4096];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    if (n > 0) printf("%s\n", utf8);
}

static BOOL CALLBACK printChild(HWND w, LPARAM unused) {
    (void)unused;
    wchar_t text[2048];
    if (IsWindowVisible(w) && GetWindowTextW(w, text, 2048) > 0) print(text);
    return TRUE;
}

static BOOL isDialog(HWND w) {
    wchar_t name[64];
    return IsWindowVisible(w) && GetClassNameW(w, name, 64) && wcscmp(name, L"#32770") == 0;
}

static BOOL CALLBACK printDialog(HWND w, LPARAM unused) {
    (void)unused;
    wchar_t title[512];
    if (!isDialog(w)) return TRUE;
    GetWindowTextW(w, title, 512);
    print(title);
    EnumChildWindows(w, printChild, 0);
    return TRUE;
}

static BOOL CALLBACK clickButton(HWND w, LPARAM id) {
    HWND button = isDialog(w) ? GetDlgItem(w, (int)id) : NULL;
    if (!button || !IsWindowEnabled(button)) return TRUE;
    PostMessageW(w, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
    return FALSE;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "texts") == 0) return !EnumWindows(printDialog, 0);
    if (argc == 2 && strcmp(argv[1], "language") == 0) {
        printf("%04x\n", GetUserDefaultUILanguage());
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "click") == 0) {
        /* EnumWindows reports FALSE when a callback stopped it: the click was sent. */
        return EnumWindows(clickButton, atoi(argv[2])) ? 1 : 0;
    }
    fprintf(stderr, "usage: wintool texts | click ID | language\n");
    return 2;
}
