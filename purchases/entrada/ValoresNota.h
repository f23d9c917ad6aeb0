#pragma once

#include "purchases/entrada/Impostos.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <optional>

// The numeric fields of the entry by name (the value guard's names and their further limits), the
// invoice's freight, the tax type pair and the header CFOPs' first digit by the supplier's state.
namespace compras {

// The name the value guard says for a field; empty for a field it does not know.
QString FNomeCampoValor(const QString &campo);
// The guard with the field's own name, then the limits of the charges' and freight's ICMS
// (rates up to 100, the freight's base up to the freight).
shell::Recusa FValidaValorCampo(const QString &campo, const Decimal &valor, const Decimal &freteNf = {});

struct FreteChecado
{
    shell::Recusa recusa{};
    std::optional<Decimal> baseIcmFrete{}, aliqIcmFrete{};
};
// FreteNf up to TotalNf; in Inclusão (its Ok not focused) the freight's ICMS base becomes the
// freight and its rate the supplier state's (`aliqEstado`, none when the state is unknown).
FreteChecado FValidaFreteNf(bool habilitado, const Decimal &freteNf, const Decimal &totalNf, bool inclusao,
                            bool okComFoco, const std::optional<Decimal> &aliqEstado);

// The tax type's texts are FTextoTipoFisc's (LeituraEntrada.h).
struct TipoFiscChecado
{
    shell::Recusa recusa{};
    QString codigo{};
};
// A text chosen in the list: its code, or refused ("Use os valores do sistema para tipo fiscal.").
TipoFiscChecado MostraTipoFiscChange(const QString &texto);
// TipoFisc left: empty or 1-3.
shell::Recusa TipoFiscExit2(bool habilitado, const QString &codigo);

// The header CFOPs against the supplier's state: "2"/"3" for another state, "1" for the same.
shell::Recusa FConfereCFOPsEstado(const std::array<QString, 4> &cfops, bool foraDoEstado);

} // namespace compras
