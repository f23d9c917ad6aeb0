#include "printing/ListaCadastroTexto.h"

namespace impressao {

void PPreparaListaCadastro(TPrintFast &pf, const shell::PedidoLista &pedido)
{
    pf.PageHeader = true;
    pf.PageWidth = pedido.largura;
    pf.HeaderData.Title1 = pedido.titulo1;
    pf.HeaderData.Left2 = pedido.esquerda2;
    pf.HeaderData.Left3 = pedido.esquerda3;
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
