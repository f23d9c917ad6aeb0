#include "stock/TiposMovimento.h"

#include <array>

namespace estoque {

namespace {

struct NomeTipo
{
    const char *codigo;
    const char *nome;
};

constexpr std::array<NomeTipo, 29> kNomes{{
    {"01", "Entrada"},
    {"02", "Ent. Invent."},
    {"04", "Inic. Est."},
    {"05", "Entradas"},
    {"06", "Ent. propria"},
    {"07", "Permuta"},
    {"08", "Troca por Orçamento"},
    {"09", "Ent. Troca"},
    {"10", "Inic Estoq por Elim"},
    {"11", "Entrada Acabados"},
    {"12", "Ent. Tranf. Estoque"},
    {"13", "Compra Usado"},
    {"14", "Dev. Empr."},
    {"16", "Ent. Hortifruti."},
    {"45", "Ent. Medição Física"},
    {"51", "Saida "},
    {"52", "Sd. Invent."},
    {"54", "Saida "},
    {"55", "Saída PDV"},
    {"56", "Saída ECF"},
    {"58", "Venda de Orçamento"},
    {"59", "Venda Acum. ECF"},
    {"61", "Saída Material"},
    {"64", "Saída Transf. Estoque"},
    {"65", "Saída OS"},
    {"67", "Emprestimo"},
    {"69", "Venda de Papel"},
    {"95", "Saída Medição Física"},
    {"96", "Saída Encerrante"},
}};

} // namespace

QString FDescTipoMovEstoque(const QString &tipoMov)
{
    for (const NomeTipo &n : kNomes)
        if (tipoMov == QLatin1String(n.codigo))
            return QString::fromUtf8(n.nome);
    return {};
}

bool FTipoMovEntrada(const QString &tipoMov)
{
    return tipoMov <= QLatin1String("50");
}

} // namespace estoque
