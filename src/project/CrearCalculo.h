// The one place where the project files make a building's calculation object.
//
// Every building read from a project gets its calculation object (it registers itself in the
// building, which owns it). The calculation object's constructor will take the main window's
// tables once the calculation lands; only this function changes then.
#pragma once

class Edificio;
class calculo;

// Makes the calculation object of `edificio` and registers it there. The building must not
// have one yet.
calculo* CrearCalculo(Edificio* edificio);
