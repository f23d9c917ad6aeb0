#include "stock/InfLoteImpOrc.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <map>

namespace estoque {

namespace {

Decimal dois(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

std::unique_ptr<TLotes> novoLote(const QString &codLote, const QDate &fab, const QDate &val,
                                 const QString &fornec, const QString &doctoOrig, const Decimal &quantidade)
{
    auto l = std::make_unique<TLotes>();
    l->PAtribuiCodLote(codLote.trimmed());
    l->PAtribuiDt_Fabricacao(fab);
    l->PAtribuiDt_Validade(val);
    l->PAtribuiCodFornec(fornec.trimmed());
    l->PAtribuiDoctoOrig(doctoOrig);
    l->PAtribuiQuantidade(quantidade);
    return l;
}

} // namespace

ModeloInfLoteImpOrc::ModeloInfLoteImpOrc(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_contexto(contexto),
      m_produtos(std::make_unique<TColProdsLotes>())
{
    const db::Resultado p = m_conexao.consultar(QStringLiteral("SELECT MASCQUANT FROM PARAFAT"));
    m_mascara = p.vazio() ? QString() : p.primeira().texto(u"MASCQUANT");
    for (const LinhaLoteTmp &t : m_contexto.MvLotesTmp()) {
        m_itens.push_back(
            {t.codProd, shell::nomePorCodigo(m_conexao, shell::pesquisaProdutos(), t.codProd), t.quantidade});
        auto prod = std::make_unique<TProdColLotes>();
        prod->PAtribuiCodProd(t.codProd);
        m_produtos->FAdicionaProduto(std::move(prod));
    }
}

QString ModeloInfLoteImpOrc::formata(const Decimal &v) const
{
    return shell::formataMascara(m_mascara, v);
}

void ModeloInfLoteImpOrc::propoe(int confLoteSaida)
{
    if (confLoteSaida != 0)
        return;
    // What earlier items of the same product already took of each lot entry.
    std::map<QString, Decimal> tomado;
    for (int i = 0; i < int(m_itens.size()); ++i) {
        const Item &item = m_itens[std::size_t(i)];
        const Decimal necessario = dois(item.quantidade);
        Decimal obtido;
        auto lotes = std::make_unique<TColLotes>();
        // TIPOMOV <= '50': the entries, by FTipoMovEntrada's rule.
        for (const db::Linha &l : m_conexao.consultar(
                 QStringLiteral(
                     "SELECT TIPOMOV, DOCUMENTO, CODFORNEC, CODLOTE, QUANTIDADE, QTDEBAIXADA, "
                     "DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE CODPROD = :P AND CODEMPRESA = :E AND "
                     "TIPOMOV <= '50' ORDER BY DT_VALIDADE, CODLOTE"),
                 {{QStringLiteral("P"), item.codProd}, {QStringLiteral("E"), m_sessao.CodEmpresaAtual}})) {
            if (dois(obtido) == necessario)
                break;
            const QString chave = item.codProd + QLatin1Char('|') + l.texto(u"TIPOMOV") + QLatin1Char('|') +
                                  l.texto(u"DOCUMENTO") + QLatin1Char('|') + l.texto(u"CODFORNEC") +
                                  QLatin1Char('|') + l.texto(u"CODLOTE");
            const Decimal saldo = dois(l.decimal(u"QUANTIDADE") - l.decimal(u"QTDEBAIXADA") - tomado[chave]);
            if (saldo <= Decimal())
                continue;
            const Decimal falta = necessario - obtido;
            const Decimal parte = saldo >= falta ? falta : saldo;
            lotes->FAdicionaLote(novoLote(l.texto(u"CODLOTE"), l.data(u"DT_FABRICACAO"),
                                          l.data(u"DT_VALIDADE"), l.texto(u"CODFORNEC"), QString(), parte));
            obtido += parte;
            tomado[chave] += parte;
        }
        m_produtos->FRetornaItem(i)->PAtribuiLotes(std::move(lotes));
    }
}

const TColLotes *ModeloInfLoteImpOrc::lotes(int item) const
{
    return m_produtos->FRetornaItem(item)->FRetornaLotes();
}

void ModeloInfLoteImpOrc::iniciaLancamento()
{
    m_contexto.defineMvLotesTmp({});
}

void ModeloInfLoteImpOrc::recebeLancamento(int item)
{
    const std::vector<LinhaLoteTmp> linhas = m_contexto.MvLotesTmp();
    if (linhas.empty())
        return;
    auto lotes = std::make_unique<TColLotes>();
    for (const LinhaLoteTmp &t : linhas)
        lotes->FAdicionaLote(
            novoLote(t.codLote, t.dtFabricacao, t.dtValidade, t.codFornec, t.doctoOrig, t.quantidade));
    m_produtos->FRetornaItem(item)->PAtribuiLotes(std::move(lotes));
}

ModeloInfLoteImpOrc::Conferencia ModeloInfLoteImpOrc::confere() const
{
    for (int i = 0; i < int(m_itens.size()); ++i) {
        Decimal soma;
        if (const TColLotes *l = lotes(i))
            for (int j = 0; j < l->FQuantidade(); ++j)
                soma += l->FRetornaLote(j)->FRetornaQuantidade();
        const Item &item = m_itens[std::size_t(i)];
        if (dois(item.quantidade) == dois(soma))
            continue;
        return {i, shell::Recusa::de(QStringLiteral("A quantidade total do Lote do Produto %1 - %2\r"
                                                    "não confere com a quantidade do Pedido.")
                                         .arg(item.codProd, item.descricao),
                                     {}, shell::TipoMensagem::Informacao)
                       .comTitulo(QStringLiteral("Controle de Lote"))};
    }
    return {};
}

std::unique_ptr<TColProdsLotes> ModeloInfLoteImpOrc::resultado()
{
    return std::move(m_produtos);
}

} // namespace estoque
