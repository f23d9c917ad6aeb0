#include "purchases/entrada/AutorizacaoPagamento.h"

#include "printing/PrintFast.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/PagarEntrada.h"
#include "registers/AcessoCadastros.h"
#include "registers/TitulosPagar.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString esq(const QString &t, int n)
{
    return t.leftJustified(n, u' ', false);
}

QString dir(const QString &t, int n)
{
    return t.rightJustified(n, u' ', false);
}

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

QString descricao(db::Conexao &conexao, const char *sql, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(S(sql), {{S("C"), codigo.trimmed()}});
    return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO").trimmed();
}

constexpr int kLargura = 78;

} // namespace

std::optional<DadosAutorizacao> FDadosAutorizacao(db::Conexao &conexao, const EntradaProdutos &e, bool frete)
{
    const ChaveEntrada k = FChaveEntrada(e);
    const db::Resultado cab =
        conexao.consultar(S("SELECT NUMORD, DT_ENTRADA, NUMEROCONHEC, CODTRANSPT, VEZESEMITIDAAUTORIZ, "
                            "VIAFRETE FROM NFENTRC WHERE "
                            "CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC = :F"),
                          {{S("E"), k.codEmpresa}, {S("N"), k.numeroNf}, {S("F"), k.codFornec}});
    if (cab.vazio())
        return std::nullopt;
    const db::Linha &c = cab.primeira();
    DadosAutorizacao d;
    d.frete = frete;
    d.codOper = e.texto(S("CodOper"));
    if (const OperacaoEntrada *op = e.FOperacao(d.codOper))
        d.descOper = op->coluna("DESCRICAO");
    d.dtEntrada = data(c.data(u"DT_ENTRADA"));
    d.totalNf = e.texto(S("TotalNf"));
    d.codPrazo = e.texto(S("CodPrazo"));
    if (const auto p = cadastros::FCondicaoPrazos(conexao, d.codPrazo))
        d.descPrazo = p->descricao;
    QStringList tipos;
    QString parceiro;
    if (frete) {
        d.documento = c.texto(u"NUMEROCONHEC").trimmed();
        d.codParceiro = c.texto(u"CODTRANSPT").trimmed();
        const auto t = cadastros::FTransportadoraNFe(conexao, d.codParceiro);
        if (!t || d.documento.isEmpty())
            return std::nullopt;
        d.nomeParceiro = t->nome.trimmed();
        parceiro = t->codEmFornece.trimmed();
        tipos << shell::FValorParametro(conexao, "PARAFAT", "TIPODOCPAGARFRETE").left(2);
        d.vias = int(c.inteiro(u"VIAFRETE"));
    } else {
        d.documento = k.numeroNf;
        d.codParceiro = k.codFornec;
        if (const auto f = fornecedores::leFornecedor(conexao, k.codFornec))
            d.nomeParceiro = f->nome.trimmed();
        parceiro = k.codFornec;
        tipos << FTipoDoctoPagar(e) << shell::FValorParametro(conexao, "PARACMP", "TIPODOCUMENTO2").left(2);
        d.vias = int(c.inteiro(u"VEZESEMITIDAAUTORIZ"));
    }
    for (const cadastros::TituloPagar &t : cadastros::FTitulosDoNumOrd(conexao, c.texto(u"NUMORD"))) {
        if (t.codFornec != parceiro || !tipos.contains(t.tipoDocto))
            continue;
        if (d.dtEmissao.isEmpty())
            d.dtEmissao = data(t.dtEmissao);
        TituloAutorizacao a;
        a.valor = t.valorDocto;
        a.vencimento = t.dtVencimento;
        if (!frete) {
            a.centroCusto =
                descricao(conexao, "SELECT DESCRICAO FROM CENTROCUSTO WHERE CENTROCUSTO = :C", t.centroCusto);
            a.contaCaixa = descricao(conexao, "SELECT DESCRICAO FROM PCONTAS WHERE CONTACX = :C", t.contaCxa);
        }
        d.titulos.push_back(a);
    }
    if (d.titulos.empty())
        return std::nullopt;
    return d;
}

void PEscreveAutorizacao(impressao::TPrintFast &pf, const DadosAutorizacao &d)
{
    const QString traco = impressao::TPrintFast::FRepeteCaracter(u'-', kLargura);
    const QString via = d.vias == 0 ? S("O r i g i n a l") : QString::number(d.vias + 1) + S("a  V i a");
    const int total = int(d.titulos.size());
    for (int i = 0; i < total; ++i) {
        const TituloAutorizacao &t = d.titulos[std::size_t(i)];
        pf.PEscreve(d.frete
                        ? S("                FORMULARIO DE AUTORIZACAO DE PAGAMENTO DE FRETE               ")
                        : S("                    FORMULARIO DE AUTORIZACAO DE PAGAMENTO                    "),
                    0, true);
        const QString parcela = S("(%1 - Parcela: %2/%3)")
                                    .arg(via, QString::number(i + 1).rightJustified(2, u'0'),
                                         QString::number(total).rightJustified(2, u'0'));
        pf.PEscreve(parcela, std::max(0, (kLargura - int(parcela.size())) / 2), true);
        pf.PEscreve(traco, 0, true);
        pf.PEscreve(S("Operacao..: ") + esq(d.codOper, 4) + u' ' + esq(d.descOper, 35) +
                        (d.frete ? S("  Nº Conhecimento: ") : S("  Nota Fiscal: ")) + d.documento,
                    0, true);
        pf.PEscreve((d.frete ? S("Tranportadora.: ") : S("Fornecedor.: ")) + esq(d.codParceiro, 6) + u' ' +
                        d.nomeParceiro,
                    0, true);
        pf.PEscreve(S("Dt Entrada.: ") + esq(d.dtEntrada, 10) +
                        S("                                Dt. Emissao: ") + esq(d.dtEmissao, 10),
                    0, true);
        pf.PEscreve(S("C.Custo...: ") + esq(t.centroCusto, 18) + S(" Cta.Cxa: ") + t.contaCaixa, 0, true);
        if (d.frete)
            pf.PEscreve(S("Pagto.....: ") + esq(d.codPrazo, 3) + u' ' + d.descPrazo, 0, true);
        else
            pf.PEscreve(S("Total NF...: ") + dir(d.totalNf, 10) + S("  Pagto.....: ") + esq(d.codPrazo, 3) +
                            u' ' + d.descPrazo,
                        0, true);
        const QString valor = shell::FFormataNumero(S("#,###,##0.00"), t.valor).trimmed();
        pf.PEscreve((d.frete ? S("Vlr Frete.: ") : S("Vlr Parcela: ")) + dir(valor, 10) +
                        S("  Vencimento: ") + data(t.vencimento),
                    0, true);
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(S("                           -----------------------------------                "), 0,
                    true);
        pf.PEscreve(S("                                     AUTORIZADO                               "), 0,
                    true);
        pf.PEscreve(traco, 0, true);
    }
}

void PIncrementaViasAutorizacao(db::Conexao &conexao, const ChaveEntrada &chave, bool frete)
{
    shell::PExecutaUnidade(conexao, [&] {
        conexao.executar(
            frete ? S("UPDATE NFENTRC SET VIAFRETE = COALESCE(VIAFRETE, 0) + 1 WHERE CODEMPRESA = :E "
                      "AND NUMERONF = :N AND CODFORNEC = :F")
                  : S("UPDATE NFENTRC SET VEZESEMITIDAAUTORIZ = COALESCE(VEZESEMITIDAAUTORIZ, 0) + 1 "
                      "WHERE CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC = :F"),
            {{S("E"), chave.codEmpresa}, {S("N"), chave.numeroNf}, {S("F"), chave.codFornec}});
    });
}

} // namespace compras
