#include "DialogosPdv.h"

#include "pdv/ui/ImpReserva.h"
#include "pdv/ui/ImpressaoPdvTela.h"
#include "shell/nucleo/Globais.h"

#include <QApplication>

namespace pdv {

DialogosPdv::DialogosPdv(std::function<db::Conexao &()> conexao) : m_conexao(std::move(conexao)) {}

std::optional<QString> DialogosPdv::escolheReserva()
{
    return TFrmImpReserva::FEscolhe(m_conexao(), shell::sessaoAtual().CodEmpresaAtual,
                                    QApplication::activeWindow());
}

std::optional<EscolhaImpressao> DialogosPdv::escolheImpressao(const QDate &validade, const QDate &dataPedido)
{
    return FEscolheImpressaoTela(m_conexao(), validade, dataPedido, QApplication::activeWindow());
}

} // namespace pdv
