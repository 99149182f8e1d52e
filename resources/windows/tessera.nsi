; The Windows installer of Tessera, packed by scripts/build-windows:
;   makensis -DVERSION=1.2.3.4 -DDIST=<folder of the programs> -DICONS=<folder of the .ico files>
;            -DFILELIST=<the uninstaller's list of Delete and RMDir lines> -DOUTFILE=<setup.exe> tessera.nsi
; Installs for the current user (no administrator rights, the default) or for all users; /S installs silently,
; /AllUsers or /CurrentUser choose the scope on the command line. The uninstaller takes away every file and
; registry entry the installer made; the user's own settings and recovery copies stay.
Unicode true
; wine64 alone runs only 64-bit installers, and an x86 installer would install 64-bit programs into the 32-bit
; folders and registry view.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Tessera"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessera"
!define SPLIT_CLASS "Tessera.Layout"
!define IMG_CLASS "Tessera.Package"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "Tessera"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include StrFunc.nsh
!include x64.nsh
${Using:StrFunc} StrStr
${Using:StrFunc} UnStrRep

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "LegalCopyright" "The Tessera developers"

!define MUI_ICON "${ICONS}\tessera.ico"
!define MUI_UNICON "${ICONS}\tessera.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessera.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

Var PathKey
Var PathRoot

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Tessera needs 64-bit Windows."
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The PATH of the chosen scope: the user's own or the machine's.
!macro TESSERA_PATH_KEY
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $PathRoot "HKLM"
    StrCpy $PathKey "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
  ${Else}
    StrCpy $PathRoot "HKCU"
    StrCpy $PathKey "Environment"
  ${EndIf}
!macroend

Section "Tessera" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${DIST}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tessera.exe" "" "$INSTDIR\tessera.exe" 0

  ; Layouts open in the editor, with their icon. Packages get their icon and "open with" only where no other
  ; program owns .img already (Windows gives it to its disc image mounter).
  WriteRegStr SHCTX "Software\Classes\.split" "" "${SPLIT_CLASS}"
  WriteRegStr SHCTX "Software\Classes\.split\OpenWithProgids" "${SPLIT_CLASS}" ""
  WriteRegStr SHCTX "Software\Classes\${SPLIT_CLASS}" "" "Tessera layout"
  WriteRegStr SHCTX "Software\Classes\${SPLIT_CLASS}\DefaultIcon" "" "$INSTDIR\tessera.exe,1"
  WriteRegStr SHCTX "Software\Classes\${SPLIT_CLASS}\shell\open\command" "" '"$INSTDIR\tessera.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\${IMG_CLASS}" "" "Tessera upgrade package"
  WriteRegStr SHCTX "Software\Classes\${IMG_CLASS}\DefaultIcon" "" "$INSTDIR\tessera.exe,2"
  WriteRegStr SHCTX "Software\Classes\.img\OpenWithProgids" "${IMG_CLASS}" ""
  ReadRegStr $0 HKCR ".img" ""
  ${If} $0 == ""
    WriteRegStr SHCTX "Software\Classes\.img" "" "${IMG_CLASS}"
  ${EndIf}
  WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\tessera.exe" "" "$INSTDIR\tessera.exe"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Tessera developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessera.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "tessera-cli on PATH" SecPath
  !insertmacro TESSERA_PATH_KEY
  ${If} $PathRoot == "HKLM"
    ReadRegStr $0 HKLM $PathKey "Path"
  ${Else}
    ReadRegStr $0 HKCU $PathKey "Path"
  ${EndIf}
  ; NSIS strings hold 1024 characters: a longer PATH is left alone rather than cut.
  StrLen $1 $0
  ${If} $1 > 900
    DetailPrint "PATH is too long to be changed by the installer; add $INSTDIR to it by hand."
    Return
  ${EndIf}
  ${StrStr} $2 "$0;" "$INSTDIR;"
  ${If} $2 != ""
    Return
  ${EndIf}
  ${If} $0 == ""
    StrCpy $0 "$INSTDIR"
  ${Else}
    StrCpy $0 "$0;$INSTDIR"
  ${EndIf}
  ${If} $PathRoot == "HKLM"
    WriteRegExpandStr HKLM $PathKey "Path" $0
  ${Else}
    WriteRegExpandStr HKCU $PathKey "Path" $0
  ${EndIf}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "TesseraOnPath" 1
  SendMessage ${HWND_BROADCAST} ${WM_WININICHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

Section "Uninstall"
  ReadRegDWORD $3 SHCTX "${UNINSTALL_KEY}" "TesseraOnPath"
  ${If} $3 == 1
    !insertmacro TESSERA_PATH_KEY
    ${If} $PathRoot == "HKLM"
      ReadRegStr $0 HKLM $PathKey "Path"
    ${Else}
      ReadRegStr $0 HKCU $PathKey "Path"
    ${EndIf}
    ${UnStrRep} $0 "$0" ";$INSTDIR" ""
    ${UnStrRep} $0 "$0" "$INSTDIR;" ""
    ${If} $0 == "$INSTDIR"
      StrCpy $0 ""
    ${EndIf}
    ${If} $PathRoot == "HKLM"
      WriteRegExpandStr HKLM $PathKey "Path" $0
    ${ElseIf} $0 == ""
      DeleteRegValue HKCU $PathKey "Path"
    ${Else}
      WriteRegExpandStr HKCU $PathKey "Path" $0
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_WININICHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ReadRegStr $0 SHCTX "Software\Classes\.split" ""
  ${If} $0 == "${SPLIT_CLASS}"
    DeleteRegValue SHCTX "Software\Classes\.split" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.split\OpenWithProgids" "${SPLIT_CLASS}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.split\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.split"
  ReadRegStr $0 SHCTX "Software\Classes\.img" ""
  ${If} $0 == "${IMG_CLASS}"
    DeleteRegValue SHCTX "Software\Classes\.img" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.img\OpenWithProgids" "${IMG_CLASS}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.img\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.img"
  DeleteRegKey SHCTX "Software\Classes\${SPLIT_CLASS}"
  DeleteRegKey SHCTX "Software\Classes\${IMG_CLASS}"
  DeleteRegKey SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\tessera.exe"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; Exactly the files the installer put there (the list scripts/build-windows writes), then the folders if empty:
  ; a folder the user chose that held other files keeps them.
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
