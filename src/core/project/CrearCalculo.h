// The one place where the project files make a building's calculation object.
//
// Every building read from a project gets its calculation object (it registers itself in the
// building, which owns it). With the main window's three tables in the program record it loads
// the climate, schedules and province data of the building's location; without them (tests,
// tools) it is made empty, as the calculation allows.
#pragma once

class Edificio;
class calculo;

// Makes the calculation object of `edificio` and registers it there. The building must not have
// one yet. Throws what the calculation's loaders throw (a missing or short table, a value that
// is not a number); the building is then left without one.
calculo* CrearCalculo(Edificio* edificio);
