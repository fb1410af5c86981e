// The lookup window. Controls are listed in creation order; each names the
// window's handler for its events (OnClick, OnChange), bound by name.
object formMenuPrincipal: TformMenuPrincipal
  Left = 251
  Top = 195
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Quorvelt'
  ClientHeight = 195
  ClientWidth = 357
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 183
    Height = 15
    Caption = 'IP (Red local/Web Internet)'
    FocusControl = txtIP
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'Lucida Bright'
    Font.Style = [fsBold]
  end
  object txtIP: TEdit
    Left = 8
    Top = 32
    Width = 233
    Height = 21
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'Microsoft Sans Serif'
    Font.Style = []
    TabOrder = 0
    Text = '127.0.0.1'
    OnChange = txtIPChange
  end
  object bNombre: TButton
    Left = 245
    Top = 32
    Width = 106
    Height = 25
    Caption = 'Obtener nombre'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Papyrus'
    Font.Style = []
    TabOrder = 1
    OnClick = bNombreClick
  end
  object Label2: TLabel
    Left = 8
    Top = 76
    Width = 82
    Height = 15
    Caption = 'URL Web/PC'
    FocusControl = txtNombre
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'Lucida Bright'
    Font.Style = [fsBold]
  end
  object txtNombre: TEdit
    Left = 8
    Top = 96
    Width = 233
    Height = 24
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Microsoft Sans Serif'
    Font.Style = []
    TabOrder = 2
    OnChange = txtNombreChange
  end
  object bIP: TButton
    Left = 245
    Top = 96
    Width = 106
    Height = 25
    Caption = 'Obtener IP'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Papyrus'
    Font.Style = []
    TabOrder = 3
    OnClick = bIPClick
  end
  object Label3: TLabel
    Left = 87
    Top = 143
    Width = 178
    Height = 15
    Caption = 'Quorvelt v. 1.0.1.35'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clMaroon
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
  end
  object LWEB: TLabel
    Left = 0
    Top = 177
    Width = 357
    Height = 18
    Cursor = crHandPoint
    Align = alBottom
    Alignment = taCenter
    AutoSize = False
    Caption = 'Más programas y nuevas versiones en https://quorvelt.example'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Transparent = False
    OnClick = LWEBClick2
  end
  // A socket component: it has no stored settings.
  object TcpServer1: TTcpServer
  end
end
