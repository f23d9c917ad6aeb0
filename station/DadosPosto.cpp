#include "DadosPosto.h"

#include <memory>

namespace posto {

namespace {
std::unique_ptr<TFDadosDbx> &instancia()
{
    static std::unique_ptr<TFDadosDbx> d;
    return d;
}
} // namespace

TFDadosDbx::TFDadosDbx(db::Conexao &conexao) : MvLancTrocPgto(&conexao), Preterc(&conexao), m_conexao(conexao)
{
}

TFDadosDbx &FDadosDbx(db::Conexao &conexao)
{
    auto &d = instancia();
    if (!d || &d->conexao() != &conexao)
        d = std::make_unique<TFDadosDbx>(conexao);
    return *d;
}

TFDadosDbx *FDadosDbxAtual()
{
    return instancia().get();
}

} // namespace posto
