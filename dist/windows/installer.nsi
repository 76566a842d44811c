; Kesvano's installer for Windows x86-64, in English and German. tools/windows/installer.sh compiles
; it with makensis and hands over:
;   VERSION   the project's version (2.2.2)
;   FILES     an include that installs the programs' files (File lines, by folder)
;   UNFILES   an include that deletes exactly those files and their subfolders
;   ICON      dist/windows/kesvano.ico
;   WELCOME   dist/windows/installer-welcome.bmp, the picture of the first and last screen
;   OUTFILE   kesvano-<version>-windows-x86_64-setup.exe
;
; Per user (%LOCALAPPDATA%\Programs\Kesvano) without administrator rights; for all users
; (%ProgramFiles%\Kesvano) when started with administrator rights and chosen on the first page or
; with /AllUsers. /S installs silently, /D=FOLDER (last, unquoted) sets the folder, /DesktopShortcut
; adds the desktop shortcut to a silent installation.

Unicode true
; 64-bit like the programs: no registry or folder redirection, and 32-bit Windows refuses it at once.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
; A file that cannot be replaced (the program still running) stops the installation instead of
; being skipped.
AllowSkipFiles off

!define PUBLISHER "Kesvano developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kesvano"
!define PROGID "Kesvano.Register"
!define PROGID_KEY "Software\Classes\${PROGID}"

Name "Kesvano"
OutFile "${OUTFILE}"
BrandingText "Kesvano ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "Kesvano"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION ModusGewaehlt
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(NichtFuerAlle)"
!include MultiUser.nsh
; MultiUser asks for the highest rights the user has, which would show administrators the UAC
; prompt for a per-user installation. The installer starts with the user's rights instead; started
; as administrator, it offers the installation for all users.
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kesvano.exe"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW AbschlussZeigen
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used when the system's is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString AbschnittProgramm ${LANG_ENGLISH} "Kesvano"
LangString AbschnittProgramm ${LANG_GERMAN} "Kesvano"
LangString AbschnittDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString AbschnittDesktop ${LANG_GERMAN} "Verknüpfung auf dem Desktop"
LangString DateiTyp ${LANG_ENGLISH} "Kesvano register"
LangString DateiTyp ${LANG_GERMAN} "Kesvano-Register"
LangString LaeuftNoch ${LANG_ENGLISH} "Kesvano is still running from $INSTDIR. Close it and click Retry."
LangString LaeuftNoch ${LANG_GERMAN} "Kesvano läuft noch aus $INSTDIR. Schließen Sie es und klicken Sie auf Wiederholen."
LangString AltesEntfernen ${LANG_ENGLISH} "The installed version of Kesvano in $0 could not be removed."
LangString AltesEntfernen ${LANG_GERMAN} "Die installierte Version von Kesvano in $0 konnte nicht entfernt werden."
LangString NichtFuerAlle ${LANG_ENGLISH} "Only an administrator can install Kesvano for all users of this computer. Start the installer with “Run as administrator”, or install without /AllUsers for yourself alone."
LangString NichtFuerAlle ${LANG_GERMAN} "Nur ein Administrator kann Kesvano für alle Benutzer dieses Computers installieren. Starten Sie das Installationsprogramm mit „Als Administrator ausführen“ oder installieren Sie ohne /AllUsers nur für sich."
LangString NurAdmin ${LANG_ENGLISH} "Kesvano was installed for all users of this computer. Only an administrator can uninstall it."
LangString NurAdmin ${LANG_GERMAN} "Kesvano wurde für alle Benutzer dieses Computers installiert. Nur ein Administrator kann es deinstallieren."

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Kesvano"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Kesvano Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "© 2026 ${PUBLISHER}"

; Waits until no program of the installation in $INSTDIR runs any more: a running program's file
; cannot be replaced. Windows refuses to open it for writing while it runs.
!macro ProgrammeGeschlossen
  ${Do}
    ClearErrors
    ${If} ${FileExists} "$INSTDIR\kesvano.exe"
      FileOpen $R9 "$INSTDIR\kesvano.exe" a
      ${IfNot} ${Errors}
        FileClose $R9
      ${EndIf}
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\kesvano-cli.exe"
      FileOpen $R9 "$INSTDIR\kesvano-cli.exe" a
      ${IfNot} ${Errors}
        FileClose $R9
      ${EndIf}
    ${EndIf}
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(LaeuftNoch)" /SD IDCANCEL IDRETRY +2
      Abort
  ${Loop}
!macroend

Section "!$(AbschnittProgramm)" AbschnittProgramm
  SectionIn RO
  !insertmacro ProgrammeGeschlossen

  ; An earlier installation in this mode is removed by its own uninstaller first, so that an
  ; upgrade leaves no file of the old version behind and keeps one entry in the list of programs.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    DetailPrint "$0\uninstall.exe /S"
    ; _?= runs it in place, so that ExecWait waits for it; it cannot delete itself then.
    ExecWait '"$0\uninstall.exe" /S /Aktualisierung _?=$0' $1
    ${If} $1 != 0
      MessageBox MB_OK|MB_ICONSTOP "$(AltesEntfernen)" /SD IDOK
      Abort
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}

  SetOutPath "$INSTDIR"
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Kesvano.lnk" "$INSTDIR\kesvano.exe" "" "$INSTDIR\kesvano.exe" 0

  ; "Open with" for registers: a ProgID of Kesvano's own, listed under the extensions'
  ; OpenWithProgids. The extensions' default program stays what the user chose.
  WriteRegStr SHCTX "${PROGID_KEY}" "" "$(DateiTyp)"
  WriteRegStr SHCTX "${PROGID_KEY}\DefaultIcon" "" '"$INSTDIR\kesvano.exe",0'
  WriteRegStr SHCTX "${PROGID_KEY}\shell\open\command" "" '"$INSTDIR\kesvano.exe" "%1"'
  WriteRegNone SHCTX "Software\Classes\.csv\OpenWithProgids" "${PROGID}"
  WriteRegNone SHCTX "Software\Classes\.xlsx\OpenWithProgids" "${PROGID}"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Kesvano"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kesvano.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size of the installed files in KiB, known when the installer is made.
  SectionGetSize ${AbschnittProgramm} $1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" 0

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; SHCNE_ASSOCCHANGED
SectionEnd

Section /o "$(AbschnittDesktop)" AbschnittDesktop
  CreateShortcut "$DESKTOP\Kesvano.lnk" "$INSTDIR\kesvano.exe" "" "$INSTDIR\kesvano.exe" 0
  ; Recorded, so that the uninstaller removes only a shortcut it made.
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

Var OrdnerAusKommando

Function .onInit
  ; A folder given with /D= holds against the defaults that choosing the mode sets.
  StrCpy $OrdnerAusKommando $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/DesktopShortcut" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${AbschnittDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

; After each choice between per user and all users: an upgrade keeps the desktop shortcut if the
; installation in that mode had one.
Function ModusGewaehlt
  ${If} $OrdnerAusKommando != ""
    StrCpy $INSTDIR $OrdnerAusKommando
  ${EndIf}
  ReadRegDWORD $R1 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
  ${If} $R1 = 1
    SectionSetFlags ${AbschnittDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

; A program started by an installer that runs as administrator would run as administrator too:
; the offer to start Kesvano is left out then.
Function AbschlussZeigen
  ${If} $MultiUser.InstallMode == "AllUsers"
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; The programs go first: a running program cannot be deleted, and then nothing else is touched.
  ; The window, the one most likely still open, before the command line.
  ${Do}
    Delete "$INSTDIR\kesvano.exe"
    ${IfNot} ${FileExists} "$INSTDIR\kesvano.exe"
      Delete "$INSTDIR\kesvano-cli.exe"
      ${IfNot} ${FileExists} "$INSTDIR\kesvano-cli.exe"
        ${Break}
      ${EndIf}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(LaeuftNoch)" /SD IDCANCEL IDRETRY +2
      Abort
  ${Loop}

  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: the folder may hold files of the user's.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Kesvano.lnk"
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
  ${If} $0 = 1
    Delete "$DESKTOP\Kesvano.lnk"
  ${EndIf}

  DeleteRegKey SHCTX "${PROGID_KEY}"
  ; The extensions' keys go only if nothing but Kesvano's entry was in them.
  DeleteRegValue SHCTX "Software\Classes\.csv\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.csv\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.csv"
  DeleteRegValue SHCTX "Software\Classes\.xlsx\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.xlsx\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.xlsx"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; What Kesvano keeps between runs for the user who uninstalls it: the recent registers and the
  ; dialogs' last folders (QSettings, organisation Kesvano). An upgrade, which runs this uninstaller
  ; with /Aktualisierung first, keeps them.
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/Aktualisierung" $R1
  ${If} ${Errors}
    DeleteRegKey HKCU "Software\Kesvano"
  ${EndIf}

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; SHCNE_ASSOCCHANGED
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ; The uninstaller belongs to the installation whose folder it is in, whatever the command line
  ; says: per user or for all users.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $1 == $INSTDIR
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      ; Asks for administrator rights once by starting itself again with them.
      ${GetParameters} $R0
      ClearErrors
      ExecShell "runas" "$EXEPATH" '$R0 _?=$INSTDIR'
      ${IfNot} ${Errors}
        Quit
      ${EndIf}
      MessageBox MB_OK|MB_ICONSTOP "$(NurAdmin)" /SD IDOK
      SetErrorLevel 5 ; ERROR_ACCESS_DENIED
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd
