#include "printing/ListaCadastroTexto.h"

namespace impressao {

void PCabecalhoLista(TPrintFast &pf, int largura, const QString &titulo, const QString &filial,
                     const QString &sistema, const QString &colunas)
{
    pf.PageHeader = true;
    pf.PageWidth = largura;
    pf.HeaderData.Title1 = titulo;
    pf.HeaderData.Left2 = filial;
    pf.HeaderData.Left3 = sistema;
    if (!colunas.isEmpty())
        pf.HeaderData.ColHeader1 = colunas;
}

void PPreparaListaCadastro(TPrintFast &pf, const shell::PedidoLista &pedido)
{
    PCabecalhoLista(pf, pedido.largura, pedido.titulo1, pedido.esquerda2, pedido.esquerda3);
    // A request's empty column lines replace what a job set before.
    pf.HeaderData.ColHeader1 = pedido.colunas1;
    pf.HeaderData.ColHeader2 = pedido.colunas2;
}

void PEscreveListaCadastro(TPrintFast &pf, const shell::PedidoLista &pedido)
{
    for (const shell::LinhaLista &linha : pedido.linhas) {
        for (std::size_t i = 0; i < linha.textos.size(); ++i)
            pf.PEscreve(linha.textos[i].second, linha.textos[i].first, i + 1 == linha.textos.size());
        if (linha.textos.empty())
            pf.PEscreve(QString(), 0, true);
    }
}

} // namespace impressao
