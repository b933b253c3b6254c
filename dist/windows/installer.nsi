; The installer of Trovanka 2 for Windows, built by scripts/windows with
;   makensis -DVERSION=... -DFILES=<lists> -DICON=... -DWELCOME=<164x314 BMP>
;            -DLICENCES=<folder of licences-cs.txt, licences-en.txt> -DOUTFILE=...
; It installs for the current user only (no administrator rights) into
; %LOCALAPPDATA%\Programs\Trovanka2, adds a Start-menu shortcut and an entry in
; "Apps & features". The uninstaller removes exactly the files the installer put
; there, and the folders above it that the installer made; the player's saves and
; settings in %APPDATA%\Trovanka2 stay unless the player asks for them to go.
; /S installs and uninstalls silently.
;
; It speaks Czech or English, whichever the user's Windows display language is
; (NSIS matches it by its primary language, so en-GB gets English too); any other
; language gets Czech, as the game itself does. Every text of ours is a LangString
; below, in both languages.
; A 64-bit installer for the 64-bit game (and Wine's 64-bit loader in the tests).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define APP "Trovanka 2"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Trovanka2"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Trovanka2"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The welcome page shows the game's own picture: the hero in his armchair.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
; The licences and credits are to read, not to agree to: the page goes on with Next.
!define MUI_PAGE_HEADER_TEXT "$(LicencesTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicencesSubtitle)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicencesTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicencesBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "$(Licences)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\trovanka2.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for any language not given here.
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "English"

LangString WelcomeTitle ${LANG_CZECH} "Vítejte v instalaci hry ${APP}"
LangString WelcomeTitle ${LANG_ENGLISH} "Welcome to the ${APP} Setup"
LangString WelcomeText ${LANG_CZECH} "Trovanka 2 je česká klikací adventura: dlužíte vymahačům 350 000 Kč a zítra večer si pro ně přijdou.$\r$\n$\r$\nHra se nainstaluje jen pro vás, bez práv správce, a hraje česky nebo anglicky podle jazyka Windows.$\r$\n$\r$\nPokračujte tlačítkem Další."
LangString WelcomeText ${LANG_ENGLISH} "Trovanka 2 is a Czech point-and-click adventure: you owe the debt collectors 350,000 Kč and they come for it tomorrow evening.$\r$\n$\r$\nIt is installed for you alone, without administrator rights, and plays in English or Czech as your Windows language is.$\r$\n$\r$\nClick Next to continue."
LangString LicencesTitle ${LANG_CZECH} "Licence a poděkování"
LangString LicencesTitle ${LANG_ENGLISH} "Licences and credits"
LangString LicencesSubtitle ${LANG_CZECH} "Komu hra patří a z čeho je složená."
LangString LicencesSubtitle ${LANG_ENGLISH} "Who the game belongs to and what it is made of."
LangString LicencesTop ${LANG_CZECH} "Hra, její písma a knihovny a jejich licence:"
LangString LicencesTop ${LANG_ENGLISH} "The game, its fonts and libraries, and their licences:"
LangString LicencesBottom ${LANG_CZECH} "Celá znění licencí písem se instalují vedle písem do složky data\fonts."
LangString LicencesBottom ${LANG_ENGLISH} "The fonts' licences are installed in full beside the fonts, in data\fonts."
LangString FinishTitle ${LANG_CZECH} "Trovanka 2 je nainstalovaná"
LangString FinishTitle ${LANG_ENGLISH} "Trovanka 2 is installed"
LangString RemoveSaves ${LANG_CZECH} "Smazat i uložené hry a nastavení ve složce $APPDATA\Trovanka2?"
LangString RemoveSaves ${LANG_ENGLISH} "Delete the saved games and settings in $APPDATA\Trovanka2 too?"
LangString SetupDescription ${LANG_CZECH} "${APP}: instalace"
LangString SetupDescription ${LANG_ENGLISH} "${APP} Setup"
LicenseLangString Licences ${LANG_CZECH} "${LICENCES}\licences-cs.txt"
LicenseLangString Licences ${LANG_ENGLISH} "${LICENCES}\licences-en.txt"

VIProductVersion "${VERSION}.0"
!macro VERSION_KEYS LANG_ID
  VIAddVersionKey /LANG=${LANG_ID} "ProductName" "${APP}"
  VIAddVersionKey /LANG=${LANG_ID} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG_ID} "FileDescription" "$(SetupDescription)"
  VIAddVersionKey /LANG=${LANG_ID} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG_ID} "LegalCopyright" "Copyright (C) 2026 the Trovanka 2 developers"
!macroend
!insertmacro VERSION_KEYS ${LANG_CZECH}
!insertmacro VERSION_KEYS ${LANG_ENGLISH}

Function .onInit
  SetShellVarContext current
FunctionEnd

; The uninstaller speaks the language the installer spoke.
Function un.onInit
  SetShellVarContext current
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "Language"
  StrCmp $0 "" +2
    StrCpy $LANGUAGE $0
FunctionEnd

Section "Install"
  ; The topmost folder above $INSTDIR that is not there yet (/D= may name a new
  ; one, several levels deep) is made here and remembered, so that the
  ; uninstaller takes it away again once it is empty.
  StrCpy $0 "$INSTDIR"
  StrCpy $1 ""
  made_loop:
    ${GetParent} "$0" $0
    StrCmp $0 "" made_done
    IfFileExists "$0\*.*" made_done
    StrCpy $1 "$0"
    Goto made_loop
  made_done:

  !include "${FILES}/install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the game in its own folder (a shortcut starts in the
  ; output folder of the moment, the last of the data folders otherwise).
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\trovanka2.exe" "" "$INSTDIR\trovanka2.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\trovanka2.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Trovanka 2 developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Language" "$LANGUAGE"
  StrCmp $1 "" +2
    WriteRegStr HKCU "${UNINSTALL_KEY}" "MadeFolder" "$1"
SectionEnd

Section "Uninstall"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "MadeFolder"
  ; Only what the installer put here: a folder chosen by the player may hold
  ; other files, which stay with the folder.
  !include "${FILES}/uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The folders the installer made above it, up to the topmost; RMDir leaves
  ; any that holds something else now.
  StrCmp $1 "" made_done
  StrCpy $0 "$INSTDIR"
  made_loop:
    ${un.GetParent} "$0" $0
    StrCmp $0 "" made_done
    RMDir "$0"
    StrCmp $0 $1 made_done made_loop
  made_done:
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; NSIS runs the uninstaller from a copy in %TEMP%\~nsu*.tmp, which cannot
  ; delete itself while it runs; the copies that earlier uninstalls left there
  ; go now (this one's folder is $EXEDIR).
  FindFirst $2 $3 "$TEMP\~nsu*.tmp"
  nsu_loop:
    StrCmp $3 "" nsu_done
    StrCmp "$TEMP\$3" "$EXEDIR" +2
      RMDir /r "$TEMP\$3"
    FindNext $2 $3
    Goto nsu_loop
  nsu_done:
  FindClose $2

  ; The saves and settings are the player's; a silent uninstall keeps them.
  IfFileExists "$APPDATA\Trovanka2\*.*" 0 done
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(RemoveSaves)" /SD IDNO IDNO done
  RMDir /r "$APPDATA\Trovanka2"
  done:
SectionEnd
