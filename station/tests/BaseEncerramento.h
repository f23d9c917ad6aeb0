#pragma once

// The station a shift closing is tried on (preparaPostoDoEncerramento) with shift 01 MANHA opened
// on 15/03/2012 from 06:00 to 14:00 for attendants 0001 (ANA) and 0002 (BETO), one control each.
#include "BasePosto.h"
#include "station/Encerrantes.h"
#include "station/tests/support/TurnoTeste.h"

#include <memory>

namespace testeposto {

inline const QDate k15(2012, 3, 15);
// The fixture's nozzles: 01/01 and 01/02 on the gasoline tank, 02/03 on the diesel one.
inline const teste::BicoTurno kB1{QStringLiteral("01/01"), QStringLiteral("000045"), QStringLiteral("0102"),
                                  D("5.000")};
inline const teste::BicoTurno kB2{QStringLiteral("01/02"), QStringLiteral("000045"), QStringLiteral("0102"),
                                  D("5.500")};
inline const teste::BicoTurno kB3{QStringLiteral("02/03"), QStringLiteral("000046"), QStringLiteral("0203"),
                                  D("4.000")};

class BaseEncerramento : public BasePosto
{
protected:
    void SetUp() override
    {
        BasePosto::SetUp();
        preparaPostoDoEncerramento();
        if (HasFatalFailure())
            return;
        antesDoTurno();
        turnos = std::make_unique<teste::ConstrutorTurno>(*cx);
        turnos->cadastraTurno(QStringLiteral("01"), QStringLiteral("MANHA"));
        cadastraOutrosTurnos();
        turnos->cadastraVendedor(QStringLiteral("0001"), QStringLiteral("ANA"));
        turnos->cadastraVendedor(QStringLiteral("0002"), QStringLiteral("BETO"));
        controles = turnos->abre(QStringLiteral("01"), k15, QTime(6, 0), k15, QTime(14, 0),
                                 {QStringLiteral("0001"), QStringLiteral("0002")});
    }
    // What a test's station has besides the fixture, before the shift is built.
    virtual void antesDoTurno() {}
    // More shifts registered after 01.
    virtual void cadastraOutrosTurnos() {}

    posto::ParametrosEncerrante parametros(const QString &empresa = QStringLiteral("01"))
    {
        return posto::FCarregaParametrosEncerrante(*cx, empresa, QStringLiteral("007"));
    }
    // A coupon of attendant 0 (ANA) or 1 (BETO) in the shift, on its day.
    teste::CupomTurno cupomDe(int frentista, const teste::BicoTurno &b, const char *litros)
    {
        teste::CupomTurno c;
        c.controle = controles.at(frentista);
        c.codVendedor = frentista ? QStringLiteral("0002") : QStringLiteral("0001");
        c.codTurno = QStringLiteral("01");
        c.data = k15;
        c.bico = b;
        c.litros = D(litros);
        return c;
    }

    std::unique_ptr<teste::ConstrutorTurno> turnos;
    QStringList controles;
};

} // namespace testeposto
