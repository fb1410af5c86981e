// The stored descriptions of the test executable that reads TformProbe: a
// good one, one made for a denser display, and one malformed in each way a
// description can be. Each is stored under its class name in capitals, as
// the build stores the program's.

#include "vcl/Resources.h"

namespace {

// The doubled quote stands for one and the + joins the two literals, so the caption reads It's a
// probe. It has a component for both of TformProbe's fields and uses both of its handlers; the
// malformed descriptions below each break one thing that holds here.
constexpr char kGood[] = R"(object formGood: TformGood
  Caption = 'It''s a ' +
    'probe'
  ClientWidth = 200
  ClientHeight = 100
  object txtA: TEdit
    Left = 8
    Top = 8
    Width = 100
    Height = 21
    Text = 'abc'
    OnChange = AChange
  end
  object bGo: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = 'Go'
    Default = True
    OnClick = GoClick
  end
end
)";

// A window font that is 8 points at 120 pixels per inch, a described text
// height other than 13, and a label docked at the bottom that is described
// narrower than the window.
constexpr char kDense[] = R"(object formDense: TformDense
  Left = 40
  Top = 30
  ClientWidth = 200
  ClientHeight = 100
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  PixelsPerInch = 96
  TextHeight = 16
  object txtA: TEdit
    Left = 8
    Top = 8
    Width = 100
    Height = 21
  end
  object bGo: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Font.Height = -11
  end
  object lDock: TLabel
    Left = 5
    Top = 10
    Width = 50
    Height = 18
    Align = alBottom
    AutoSize = False
    Caption = 'docked'
  end
end
)";

// The // line lies inside the raw string, so it is part of the stored text and counts as its third
// line; the faulty Top is on the fourth.
constexpr char kParseError[] = R"(object formParseError: TformParseError
  Left = 1
  // Top lacks its '='
  Top 2
end
)";

// The quote opened before Quorvelt is still open when its line ends.
constexpr char kUnfinishedString[] = R"(object formUnfinishedString: TformUnfinishedString
  Left = 1
  Caption = 'Quorvelt
end
)";

constexpr char kUnknownClass[] = R"(object formUnknownClass: TformUnknownClass
  object txtA: TEdit
  end
  object memo: TMemo
  end
end
)";

// Left is a property kGood also sets on txtA, so Colour is the first name here that does not fit.
constexpr char kUnknownProperty[] = R"(object formUnknownProperty: TformUnknownProperty
  object txtA: TEdit
    Left = 8
    Colour = clRed
  end
end
)";

// Left gets a quoted string where kGood gives it a bare integer.
constexpr char kWrongKindInteger[] = R"(object formWrongKindInteger: TformWrongKindInteger
  object txtA: TEdit
    Left = 'ten'
  end
end
)";

// Default gets the integer 1 where kGood writes True.
constexpr char kWrongKindBoolean[] = R"(object formWrongKindBoolean: TformWrongKindBoolean
  Caption = 'Probe'
  object bGo: TButton
    Default = 1
  end
end
)";

// alTop is an identifier, as the alBottom in kDense is, so the kind of value fits and only the
// value itself is at issue.
constexpr char kUnknownValue[] = R"(object formUnknownValue: TformUnknownValue
  object label: TLabel
    Caption = 'a label'
    Align = alTop
  end
end
)";

// Both fields have their component, which leaves NoSuchClick, neither AChange nor GoClick, as the
// one mismatch.
constexpr char kUnknownHandler[] = R"(object formUnknownHandler: TformUnknownHandler
  object txtA: TEdit
  end
  object bGo: TButton
    Caption = 'Go'
    OnClick = NoSuchClick
  end
end
)";

// txtA is present, so bGo is the field left with no component.
constexpr char kNoComponentForField[] = R"(object formNoComponentForField: TformNoComponentForField
  object txtA: TEdit
  end
end
)";

// Both names are found, but txtA is a button while TformProbe's field points to a TEdit.
constexpr char kFieldOfWrongClass[] = R"(object formFieldOfWrongClass: TformFieldOfWrongClass
  object txtA: TButton
  end
  object bGo: TButton
  end
end
)";

constexpr char kDuplicateName[] = R"(object formDuplicateName: TformDuplicateName
  object txtA: TEdit
  end
  object bGo: TButton
  end
  object txtA: TEdit
  end
end
)";

constexpr char kOwnsComponents[] = R"(object formOwnsComponents: TformOwnsComponents
  object txtA: TEdit
    object bGo: TButton
    end
  end
end
)";

// Both fields are met; txtB is the name no component here has.
constexpr char kNoFocusControl[] = R"(object formNoFocusControl: TformNoFocusControl
  object label: TLabel
    FocusControl = txtB
  end
  object txtA: TEdit
  end
  object bGo: TButton
  end
end
)";

// Unlike txtB above, other does exist, declared after the label that refers to it, but it is a
// label itself.
constexpr char kLabelAsFocusControl[] = R"(object formLabelAsFocusControl: TformLabelAsFocusControl
  object label: TLabel
    FocusControl = other
  end
  object other: TLabel
  end
  object txtA: TEdit
  end
  object bGo: TButton
  end
end
)";

// Stored below as TFORMOFANOTHERCLASS, while the text declares TformElse.
constexpr char kOfAnotherClass[] = R"(object formElse: TformElse
end
)";

template <unsigned long size>
constexpr vcl::StoredResource stored(const char* name, const char (&text)[size])
{
    // The array's size counts the terminating null, which is no part of the description: "abc" has
    // size 4 and is stored with length 3.
    return { name, text, size - 1 };
}

// The null entry marks the end, since kStoredResources is a bare pointer and carries no count; new
// entries go before it.
constexpr vcl::StoredResource kEntries[] = {
    stored("TFORMGOOD", kGood),
    stored("TFORMDENSE", kDense),
    stored("TFORMPARSEERROR", kParseError),
    stored("TFORMUNFINISHEDSTRING", kUnfinishedString),
    stored("TFORMUNKNOWNCLASS", kUnknownClass),
    stored("TFORMUNKNOWNPROPERTY", kUnknownProperty),
    stored("TFORMWRONGKINDINTEGER", kWrongKindInteger),
    stored("TFORMWRONGKINDBOOLEAN", kWrongKindBoolean),
    stored("TFORMUNKNOWNVALUE", kUnknownValue),
    stored("TFORMUNKNOWNHANDLER", kUnknownHandler),
    stored("TFORMNOCOMPONENTFORFIELD", kNoComponentForField),
    stored("TFORMFIELDOFWRONGCLASS", kFieldOfWrongClass),
    stored("TFORMDUPLICATENAME", kDuplicateName),
    stored("TFORMOWNSCOMPONENTS", kOwnsComponents),
    stored("TFORMNOFOCUSCONTROL", kNoFocusControl),
    stored("TFORMLABELASFOCUSCONTROL", kLabelAsFocusControl),
    stored("TFORMOFANOTHERCLASS", kOfAnotherClass),
    { nullptr, nullptr, 0 },
};

} // namespace

namespace vcl {
const StoredResource* const kStoredResources = kEntries;
} // namespace vcl
