#include "ListasPosto.h"

#include "shell/cadastro/ListaCadastro.h"
#include "shell/texto/Funcoes.h"

namespace posto {

namespace {

// Order names are program constants; the lists read every branch.
void listaTanques(db::Conexao &c, shell::PedidoLista &p, bool alfabetica)
{
    p.titulo1 = QStringLiteral("Relatorio de Tanques");
    p.largura = 159;
    p.colunas1 =
        QStringLiteral("Codigo,000;Descricao,008;Ativo,040;Nº Bicos,050;Capacidade,062;Lt. Maxima,074;"
                       "Lt. Minima,086;Codigo Tabela SEF,098;Produto,120");
    const QString ordem = alfabetica ? QStringLiteral("T.DESCRICAO, T.CODTANQUE, T.CODEMPRESA")
                                     : QStringLiteral("T.CODTANQUE, T.CODEMPRESA");
    const QString mascara = QStringLiteral("#####0.000");
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT T.*, P.CODPROD AS PRODUTO, P.DESCRICAO AS DESCPRODUTO FROM TANQUES T "
                            "LEFT JOIN PRODUTO P ON P.CODPROD = T.CODPROD ORDER BY %1")
                 .arg(ordem))) {
        // A product no longer registered leaves its column blank.
        const QString produto = l.texto(u"PRODUTO").trimmed();
        p.linhas.push_back({{{0, l.texto(u"CODTANQUE").trimmed()},
                             {8, l.texto(u"DESCRICAO").trimmed()},
                             {40, l.texto(u"ATIVO").trimmed() == QLatin1String("N") ? QStringLiteral("N")
                                                                                    : QStringLiteral("S")},
                             {50, shell::FFormataNumero(QStringLiteral("########"), l.decimal(u"NUMBICOS"))},
                             {62, shell::FFormataNumero(mascara, l.decimal(u"CAPACIDADE"))},
                             {74, shell::FFormataNumero(mascara, l.decimal(u"LTMAXIMO"))},
                             {86, shell::FFormataNumero(mascara, l.decimal(u"LTMINIMO"))},
                             {98, l.texto(u"CODTABSEF").trimmed()},
                             {120, produto.isEmpty() ? QString()
                                                     : produto + QStringLiteral(" - ") +
                                                           l.texto(u"DESCPRODUTO").trimmed()}}});
    }
}

void listaBombas(db::Conexao &c, shell::PedidoLista &p, bool alfabetica)
{
    p.titulo1 = QStringLiteral("Relatorio de Bombas");
    p.largura = 120;
    p.colunas1 =
        QStringLiteral("Tanque,000;Bomba/Bico,008;Descricao,020;Ativo,052;Pr. Dif.,060;Pr. Pista,070;"
                       "Pr. Venda,080;Virada Bomba,090;Concentrador,104");
    const QString ordem =
        alfabetica ? QStringLiteral("DESCRICAO, CODBICO, CODEMPRESA") : QStringLiteral("CODBICO, CODEMPRESA");
    const QString preco = QStringLiteral("####0.000");
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT * FROM BOMBAS ORDER BY %1").arg(ordem)))
        p.linhas.push_back(
            {{{0, l.texto(u"CODTANQUE").trimmed()},
              {8, l.texto(u"CODBICO").trimmed()},
              {20, l.texto(u"DESCRICAO").trimmed()},
              {52,
               l.texto(u"ATIVO").trimmed() == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("S")},
              {60, l.texto(u"PRECODIFERENCIADO").trimmed() == QLatin1String("S") ? QStringLiteral("S")
                                                                                 : QStringLiteral("N")},
              {70, shell::FFormataNumero(preco, l.decimal(u"PRECOPISTA"))},
              {80, shell::FFormataNumero(preco, l.decimal(u"PRECOVENDA"))},
              {90, shell::FFormataNumero(QStringLiteral("#######0.000"), l.decimal(u"VIRABOMBA"))},
              {104, l.texto(u"CODCONCENTRADOR").trimmed()}}});
}

} // namespace

QString perguntaOrdemAlfabetica()
{
    return QStringLiteral(
        "Deseja emitir relatório em ordem alfabética ?\rRespondendo \"Não\" o mesmo saíra em "
        "ordem de código.");
}

void PMontaListaPosto(db::Conexao &conexao, const shell::Sessao &sessao, const shell::DescricaoCadastro &d,
                      shell::PedidoLista &pedido, bool alfabetica)
{
    if (d.tabela == QLatin1String("TANQUES"))
        return listaTanques(conexao, pedido, alfabetica);
    if (d.tabela == QLatin1String("BOMBAS"))
        return listaBombas(conexao, pedido, alfabetica);
    if (!d.lista)
        return;
    shell::ListaCadastro lista = *d.lista;
    lista.ordem =
        alfabetica ? QStringList{QStringLiteral("DESCRICAO"), d.chave.campo} : QStringList{d.chave.campo};
    if (!d.chaveMestre.isEmpty())
        lista.ordem << d.chaveMestre;
    shell::DescricaoCadastro ordenada = d;
    ordenada.lista = &lista;
    shell::PMontaListaCadastro(conexao, sessao, ordenada, pedido);
}

} // namespace posto
