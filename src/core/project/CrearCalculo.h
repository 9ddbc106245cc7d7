// The one place where the project files make a building's calculation object.
//
// Every building read from a project gets its calculation object (it registers itself in the
// building, which owns it), made with the calculation context of the caller: with the three
// tables it loads the climate, schedules and province data of the building's location; without
// them (tests, tools) it is made empty, as the calculation allows, and reads the context's work
// modes all the same.
#pragma once

struct ContextoCalculo;
class Edificio;
class calculo;

// Makes the calculation object of `edificio` with `contexto` and registers it there. The building
// must not have one yet. Throws what the calculation's loaders throw (a missing or short table, a
// value that is not a number); the building is then left without one.
calculo* CrearCalculo(Edificio* edificio, const ContextoCalculo& contexto);
