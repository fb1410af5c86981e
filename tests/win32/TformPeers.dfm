// A small form for the Win32 widget set's tests: two edits, each with a
// button, in tab order, and a link docked along the bottom, in Spanish as
// the lookup window's is. Each edit's change makes its own button the
// default, as the lookup window's do. A note in a fixed colour and the
// link's fixed blue are drawn as described where they can be read. Written
// in UTF-8, stored in the program's 8-bit text.
object formPeers: TformPeers
  Left = 40
  Top = 30
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Peers'
  ClientHeight = 120
  ClientWidth = 240
  object txtA: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 0
    Text = 'first'
    OnChange = AChange
  end
  object bA: TButton
    Left = 136
    Top = 8
    Width = 96
    Height = 25
    Caption = 'A'
    TabOrder = 1
    OnClick = AClick
  end
  object txtB: TEdit
    Left = 8
    Top = 48
    Width = 120
    Height = 21
    TabOrder = 2
    Text = 'second'
    OnChange = BChange
  end
  object bB: TButton
    Left = 136
    Top = 48
    Width = 96
    Height = 25
    Caption = 'B'
    TabOrder = 3
    OnClick = BClick
  end
  object lNote: TLabel
    Left = 150
    Top = 80
    Caption = 'Nota fija'
    Font.Color = clMaroon
  end
  object lLink: TLabel
    Left = 0
    Top = 100
    Width = 240
    Height = 20
    Cursor = crHandPoint
    Align = alBottom
    Alignment = taCenter
    AutoSize = False
    Caption = 'Más programas'
    Font.Color = clBlue
    OnClick = LinkClick
  end
end
