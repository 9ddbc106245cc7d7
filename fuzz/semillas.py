#!/usr/bin/env python3
"""Seed folders for the project reader fuzz targets.

For each target: the fixture projects of its format (without the version lines the target puts
before its input, see fuzz_antiguo.cpp), each also with its numeric value lines replaced, one
kind at a time, by a value that is not a number, an infinity, a value beyond the float range, a
negative, the largest count or an empty field, so that the fuzzer starts from files that reach
the number checks of every field.

    fuzz/semillas.py <target> <folder>      e.g. fuzz/semillas.py fuzz_tabla11 /tmp/semillas-tabla11
"""
import pathlib
import re
import sys

RAIZ = pathlib.Path(__file__).resolve().parent.parent
PROYECTOS = RAIZ / "tests" / "fixtures" / "proyectos"

# Target -> (second version line or first record as the files hold it, lines of header to drop).
MARCAS = {
    "fuzz_proyecto": (["TALVO v2.0", "TALVO v_2.2"], 0),
    "fuzz_lineas21sub": (["TALVO_v2.1"], 2),
    "fuzz_lineas21": (["TALVO v_2.1"], 2),
    "fuzz_tabla21sub": (['"TALVO_v2.1"'], 2),
    "fuzz_tabla21": (['"TALVO v2.1"'], 2),
    "fuzz_tabla11": (['"TALVO v1.1"', '"TALVO v1.0"'], 2),
    "fuzz_tabla10": (['"TALVO v1.0"'], 2),
    "fuzz_tabla12": (['"TALVO v1.2"'], 2),
    "fuzz_tabla13": (['"TALVO v1.3"'], 2),
    "fuzz_tabla20": (['"TALVO v2.0"'], 2),
    "fuzz_vpqmv1": (['"vpQMV 1.1"', '"vpQMV 1.0"', '"vpQMV 1.2"'], 1),
    "fuzz_vpqmv2": (['"vpQMV 2.1"', '"vpQMV 2.0"', '"vpQMV 2.2"'], 2),
    "fuzz_talvo10": (['"TALVO 1.0"'], 2),
    "fuzz_talvo10sub": (['"TALVO_1.0"'], 2),
}

EXTREMOS = ["NAN", "INF", "-INF", "1e39", "-1", "2147483647", "-2147483648", ""]
NUMERO = re.compile(r'^("?)-?[0-9]+([.,][0-9]+)?("?)(,.*)?$')


def lineas(ruta):
    return ruta.read_bytes().split(b"\r\n") if b"\r\n" in ruta.read_bytes() else ruta.read_bytes().split(b"\n")


def main():
    objetivo, destino = sys.argv[1], pathlib.Path(sys.argv[2])
    marcas, quitar = MARCAS[objetivo]
    destino.mkdir(parents=True, exist_ok=True)
    for ruta in sorted(list(PROYECTOS.glob("*.txt")) + list((PROYECTOS / "antiguos").glob("*.txt"))):
        ls = lineas(ruta)
        cabecera = [l.decode("latin-1").strip() for l in ls[:2]]
        if objetivo == "fuzz_vpqmv1":
            if cabecera[0] not in marcas:
                continue
        elif len(cabecera) < 2 or cabecera[1] not in marcas:
            continue
        cuerpo = ls[quitar:]
        destino.joinpath(ruta.stem).write_bytes(b"\r\n".join(cuerpo))
        for k, extremo in enumerate(EXTREMOS):
            mutado = []
            for i, l in enumerate(cuerpo):
                t = l.decode("latin-1")
                m = NUMERO.match(t)
                # every third number, shifted per kind, so the file still reads far enough
                if m and (i + k) % 3 == 0:
                    t = m.group(1) + extremo + m.group(3) + (m.group(4) or "")
                mutado.append(t.encode("latin-1"))
            destino.joinpath(f"{ruta.stem}-{k}").write_bytes(b"\r\n".join(mutado))


if __name__ == "__main__":
    main()
