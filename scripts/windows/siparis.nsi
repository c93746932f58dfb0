; The Windows installer of the program (makensis, from scripts/windows/package,
; with KAYNAK = the staged program folder, CIKTI = the installer, SURUM).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "x64.nsh"

!define URUN "Dorvelan Sipariş"
!define KALDIRMA "Software\Microsoft\Windows\CurrentVersion\Uninstall\DorvelanSiparis"

Name "${URUN}"
OutFile "${CIKTI}"
InstallDir "$PROGRAMFILES64\Dorvelan"
InstallDirRegKey HKLM "Software\Dorvelan\Siparis" "KurulumKlasoru"
RequestExecutionLevel admin
VIProductVersion "${SURUM}"
VIAddVersionKey /LANG=1055 "ProductName" "${URUN}"
VIAddVersionKey /LANG=1055 "FileVersion" "${SURUM}"
VIAddVersionKey /LANG=1055 "CompanyName" "Dorvelan"
VIAddVersionKey /LANG=1055 "LegalCopyright" "Dorvelan"
VIAddVersionKey /LANG=1055 "FileDescription" "${URUN} kurulumu"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

; For every user of the machine: the 64-bit registry, the common start menu.
Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Program"
  SetOutPath "$INSTDIR"
  !include "${DOSYALAR}"
  WriteUninstaller "$INSTDIR\kaldir.exe"
  CreateDirectory "$SMPROGRAMS\Dorvelan"
  CreateShortcut "$SMPROGRAMS\Dorvelan\${URUN}.lnk" "$INSTDIR\siparis.exe"
  CreateShortcut "$SMPROGRAMS\Dorvelan\${URUN} kaldır.lnk" "$INSTDIR\kaldir.exe"
  WriteRegStr HKLM "Software\Dorvelan\Siparis" "KurulumKlasoru" "$INSTDIR"
  WriteRegStr HKLM "${KALDIRMA}" "DisplayName" "${URUN}"
  WriteRegStr HKLM "${KALDIRMA}" "DisplayVersion" "${SURUM}"
  WriteRegStr HKLM "${KALDIRMA}" "Publisher" "Dorvelan"
  WriteRegStr HKLM "${KALDIRMA}" "DisplayIcon" "$INSTDIR\siparis.exe"
  WriteRegStr HKLM "${KALDIRMA}" "UninstallString" '"$INSTDIR\kaldir.exe"'
  WriteRegDWORD HKLM "${KALDIRMA}" "NoModify" 1
  WriteRegDWORD HKLM "${KALDIRMA}" "NoRepair" 1
SectionEnd

; Removes what the installer wrote, file by file; what the program made in its
; folder later (installation settings, logs) stays with the folder.
Section "Uninstall"
  !include "${SILINECEKLER}"
  Delete "$INSTDIR\kaldir.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Dorvelan\${URUN}.lnk"
  Delete "$SMPROGRAMS\Dorvelan\${URUN} kaldır.lnk"
  RMDir "$SMPROGRAMS\Dorvelan"
  DeleteRegKey HKLM "${KALDIRMA}"
  DeleteRegKey HKLM "Software\Dorvelan\Siparis"
  DeleteRegKey /ifempty HKLM "Software\Dorvelan"
SectionEnd
