#include "PainelPagamento.h"

#include "shell/nucleo/Mensagens.h"

namespace pdv {

PainelPagamento::PainelPagamento(db::Conexao &conexao, EstadoEncerramento &estado, QWidget *parent)
    : QWidget(parent), m_conexao(conexao), m_estado(estado)
{
}

bool PainelPagamento::pergunte(const QString &texto) const
{
    return pergunta ? pergunta(texto) : shell::confirma(QStringLiteral("Atenção"), texto);
}

void PainelPagamento::tomado()
{
    m_aposGravar = m_aposGravar || m_estado.PedidoGravado;
    if (volta)
        volta();
}

} // namespace pdv
