#include "purchases/entrada/PagarEntrada.h"

#include "purchases/entrada/CustoPelaOc.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/ProjetoEntrada.h"
#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "registers/TitulosPagar.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/EstornoCaixa.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal valor(const EntradaProdutos &e, const char *campo)
{
    return shell::FValorDigitado(e.texto(S(campo)), 2);
}

QDate data(const EntradaProdutos &e, const char *campo)
{
    return shell::FDataDoTexto(e.texto(S(campo)));
}

bool dataPreenchida(const QString &texto)
{
    return !shell::FDataEmBranco(texto) && shell::FDataDoTexto(texto.trimmed()).isValid();
}

// Issue date of the titles: the entry date where PARANF.GERARPAGARDTENTRADA is "S".
QDate emissaoTitulos(db::Conexao &conexao, const EntradaProdutos &e)
{
    return FLeParaNF(conexao, S("GERARPAGARDTENTRADA")).value_or(QString()) == u"S" ? data(e, "Dt_Entrada")
                                                                                    : data(e, "Dt_Emissao");
}

// What the supplier's and the freight's conditions share.
void preencheCondicao(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave,
                      cadastros::TCondicaoPagamento &c)
{
    const shell::Sessao &s = e.sessao();
    c.PAtribuiCodEmpresa(FEmpresaPagar(e));
    c.PAtribuiDtEmissao(emissaoTitulos(conexao, e));
    c.PAtribuiCodOper(e.texto(S("CodOper")));
    c.PAtribuiCodMoeda(S("01"));
    c.PAtribuiValorDesc(Decimal());
    c.PAtribuiHistorico(e.texto(S("HistPagar")).left(60));
    c.PAtribuiCentroCusto(e.texto(S("CentroCusto")));
    c.PAtribuiNumOrd(chave.numOrd);
    if (shell::FParametroSim(conexao, "PARAPAG", "PEDDTENTRADA"))
        c.PAtribuiDtEntrada(data(e, "Dt_Entrada"));
    c.PAtribuiCodProj(int(e.texto(S("CodProj")).toDouble()));
    c.PAtribuiUsuario(s.UsuarioAtual);
    c.PAtribuiSistema(s.CodSistema);
    c.PAtribuiDtMovimento(s.dataMovimento());
}

void PGeraPagar(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave,
                const QString &tipoDocto, const QString &contaCxa, const Decimal &valorBase,
                const std::array<ParcelaEntrada, 12> &parcelas)
{
    cadastros::TCondicaoPagamento c;
    preencheCondicao(conexao, e, chave, c);
    c.PAtribuiCodDocto(e.texto(S("NumeroNf")));
    c.PAtribuiTipoDocto(tipoDocto);
    Decimal v = valorBase;
    if (shell::FParametroSim(conexao, "PARANF", "GERARECEBERBASECFOP") &&
        shell::FParametroSim(conexao, "PARAFAT", "GERACONTASPAGARFINAL"))
        v = FValorSemGeraReceber(conexao, chave, v);
    c.PAtribuiValor(v - valor(e, "DescBoleta"));
    c.PAtribuiCodCliente(chave.codFornec);
    c.PAtribuiCodPrazo(e.texto(S("CodPrazo")));
    c.PAtribuiContaCxa(contaCxa);
    if (c.FSemCodPrazo())
        for (const ParcelaEntrada &p : parcelas)
            if (p.valor > Decimal() && dataPreenchida(p.vencimento))
                c.Parcelas().Add({tipoDocto, p.doctoFornec.trimmed(),
                                  shell::FDataDoTexto(p.vencimento.trimmed()), p.valor, Decimal()});
    cadastros::TCondicaoPagamentoDAO(conexao).PGeraContasPagar(c);
}

// The carrier's supplier, the freight document type and whether the bill is FOB with freight to pay.
struct FreteEntrada
{
    QString codEmFornece, tipoDocto, numeroConhec;
};

std::optional<FreteEntrada> freteFob(db::Conexao &conexao, const EntradaProdutos &e)
{
    if (!FGeraPagarOperacao(e, e.texto(S("CodOper"))) || valor(e, "FreteConhec").zero() ||
        e.texto(S("CifFob")) != u"F")
        return std::nullopt;
    if (!dataPreenchida(e.texto(S("VencFreteConh"))) && !dataPreenchida(e.parcelasFrete[0].vencimento))
        return std::nullopt;
    const auto t = cadastros::FTransportadoraNFe(conexao, e.texto(S("CodTranspt")));
    if (!t || t->codEmFornece.trimmed().isEmpty())
        return std::nullopt;
    return FreteEntrada{t->codEmFornece.trimmed(),
                        shell::FValorParametro(conexao, "PARAFAT", "TIPODOCPAGARFRETE").left(2),
                        e.texto(S("NumeroConhec"))};
}

bool tituloDoFrete(const cadastros::TituloPagar &t, const FreteEntrada &f)
{
    return t.tipoDocto == f.tipoDocto && t.codFornec == f.codEmFornece &&
           (t.codDocto == f.numeroConhec || t.codDocto.startsWith(f.numeroConhec + u'-'));
}

void PGravaPagarFrete(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave,
                      const FreteEntrada &f)
{
    try {
        if (cadastros::FExisteTituloPagar(conexao, FEmpresaPagar(e), f.tipoDocto, f.numeroConhec + S("-A"),
                                          f.codEmFornece))
            throw shell::ErroNegocio(kMsgPagarFreteExistente);
        QString conta = shell::FValorParametro(conexao, "PARANF", "CONTACXAFRETEENTRADA");
        if (conta.isEmpty())
            conta = e.texto(S("ContaCxa"));
        cadastros::TCondicaoPagamento c;
        preencheCondicao(conexao, e, chave, c);
        c.PAtribuiCodDocto(f.numeroConhec);
        c.PAtribuiTipoDocto(f.tipoDocto);
        c.PAtribuiValor(valor(e, "FreteConhec"));
        c.PAtribuiCodCliente(f.codEmFornece);
        c.PAtribuiCodPrazo(QString());
        c.PAtribuiContaCxa(conta);
        for (const ParcelaEntrada &p : PMontaParcelasFrete(e))
            c.Parcelas().Add(
                {f.tipoDocto, QString(), shell::FDataDoTexto(p.vencimento.trimmed()), p.valor, Decimal()});
        cadastros::TCondicaoPagamentoDAO(conexao).PGeraContasPagar(c);
    } catch (const shell::ErroPergunta &) {
        throw;
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kMsgFalhaGerarPagarFrete + x.texto());
    } catch (const std::exception &x) {
        throw shell::ErroNegocio(kMsgFalhaGerarPagarFrete + QString::fromUtf8(x.what()));
    }
}

} // namespace

QString FEmpresaPagar(const EntradaProdutos &e)
{
    const QString c = e.texto(S("CodEmpresa"));
    return c.isEmpty() ? e.sessao().CodEmpresaAtual : FCodigoPreenchido(c, 2);
}

QString FTipoDoctoPagar(const EntradaProdutos &e)
{
    const CampoEntrada &t = e.campo(S("TipoDocto"));
    const QString tipo = t.texto.trimmed().left(2);
    if (t.visivel && !tipo.isEmpty())
        return tipo;
    const QString lembrado = e.parametros().tipoDocumento.trimmed().left(2);
    return lembrado.isEmpty() ? S("NF") : lembrado;
}

QString FDocOrigemCaixa(const QString &codFornec, const QString &numeroNf)
{
    return (S("01") + codFornec.trimmed() + numeroNf.trimmed()).left(12);
}

bool FGeraPagarOperacao(const EntradaProdutos &e, const QString &codOper)
{
    const OperacaoEntrada *op = e.FOperacao(codOper);
    return op && op->sim("GERAPAGAR");
}

QString FMensagemDocumentosExistentes(const QStringList &documentos)
{
    QString lista;
    for (int i = 0; i < documentos.size(); ++i) {
        // The 7th, 12th, 17th, ... start a line of their own.
        if (i >= 6 && (i - 6) % 5 == 0)
            lista += u'\r';
        lista += documentos[i] + S(";  ");
    }
    return kMsgDocumentosPagarExistentes + lista;
}

Decimal FValorSemGeraReceber(db::Conexao &conexao, const ChaveEntrada &chave, const Decimal &valor)
{
    const QStringList semReceber = cadastros::FCfopsSemReceber(conexao);
    if (semReceber.isEmpty())
        return valor;
    Decimal fora;
    for (const db::Linha &l : conexao.consultar(
             S("SELECT CFOP, QUANTIDADE, PRECONF, DESCVLR FROM NFENTRI WHERE CODEMPRESA = :E AND "
               "NUMERONF = :N AND CODFORNEC = :F"),
             {{S("E"), chave.codEmpresa}, {S("N"), chave.numeroNf}, {S("F"), chave.codFornec}}))
        if (semReceber.contains(l.texto(u"CFOP").trimmed()))
            fora += l.decimal(u"QUANTIDADE") * (l.decimal(u"PRECONF") - l.decimal(u"DESCVLR"));
    return valor - fora;
}

std::vector<ParcelaEntrada> PMontaParcelasFrete(const EntradaProdutos &e)
{
    std::vector<ParcelaEntrada> r;
    const QString venc = e.texto(S("VencFreteConh"));
    if (dataPreenchida(venc)) {
        r.push_back({venc, valor(e, "FreteConhec"), {}});
        return r;
    }
    for (const ParcelaEntrada &p : e.parcelasFrete)
        if (p.valor > Decimal() && dataPreenchida(p.vencimento))
            r.push_back(p);
    return r;
}

bool FConhecimentoEmOutraEntrada(db::Conexao &conexao, const QString &codTranspt, const QString &numeroConhec,
                                 const QString &numeroNf, const QString &codFornec)
{
    if (numeroConhec.trimmed().isEmpty() || codTranspt.trimmed().isEmpty())
        return false;
    return !conexao
                .consultar(
                    S("SELECT FIRST 1 1 AS N FROM NFENTRC WHERE CODTRANSPT = :T AND NUMEROCONHEC = :C AND "
                      "NOT (NUMERONF = :N AND CODFORNEC = :F)"),
                    {{S("T"), FCodigoPreenchido(codTranspt, 4)},
                     {S("C"), numeroConhec.trimmed()},
                     {S("N"), numeroNf.trimmed()},
                     {S("F"), FCodigoPreenchido(codFornec, 6)}})
                .vazio();
}

void PExcluiPagar(db::Conexao &conexao, const shell::Sessao &sessao, const QString &numOrd, bool manterFrete,
                  const EntradaProdutos *e)
{
    shell::exigeTransacao(conexao, S("PExcluiPagar"));
    const std::vector<cadastros::TituloPagar> titulos = cadastros::FTitulosDoNumOrd(conexao, numOrd);
    if (titulos.empty())
        return;
    if (cadastros::FTituloLiquidadoNumOrd(conexao, numOrd))
        throw shell::ErroNegocio(cadastros::kMsgTitulosLiquidados);
    if (const qint64 proj = titulos.front().codProj; proj > 0) {
        const LeituraProjeto *le = leituraProjeto();
        if (!le)
            throw shell::ErroNegocio(QString::fromUtf8(kMsgProjetoSemLeitura));
        const auto p = le->FProjeto(conexao, titulos.front().codEmpresa, proj);
        if (p && p->concluido)
            throw shell::ErroNegocio(kMsgProjetoPagarConcluido.arg(proj));
    }
    std::optional<FreteEntrada> frete;
    if (manterFrete && e)
        frete = freteFob(conexao, *e);
    cadastros::PExcluiTitulosNumOrd(conexao, sessao, numOrd, [&](const cadastros::TituloPagar &t) {
        return frete && tituloDoFrete(t, *frete);
    });
}

void PDadosPagar(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave)
{
    const QString tipo = FTipoDoctoPagar(e);
    QStringList docs;
    if (e.texto(S("CodPrazo")).isEmpty()) {
        for (const ParcelaEntrada &p : e.parcelas)
            if (p.valor > Decimal() && dataPreenchida(p.vencimento) && !p.doctoFornec.trimmed().isEmpty())
                docs << p.doctoFornec.trimmed();
        const QStringList achados =
            cadastros::FTitulosPagarExistentes(conexao, FEmpresaPagar(e), tipo, chave.codFornec, docs);
        if (!achados.isEmpty())
            throw shell::ErroNegocio(FMensagemDocumentosExistentes(achados));
    }
    try {
        const Decimal totalNf = valor(e, "TotalNf");
        PGeraPagar(conexao, e, chave, tipo, e.texto(S("ContaCxa")), totalNf, e.parcelas);
        // The order's excess over the invoice, on the same due dates.
        if (const std::optional<DiferencaOC> dif = FParcelasDiferencaOC(conexao, e, tipo)) {
            std::array<ParcelaEntrada, 12> parcelas{};
            for (std::size_t i = 0; i < parcelas.size(); ++i)
                parcelas[i] = {dif->parcelas[i].vencimento, dif->parcelas[i].valor,
                               dif->parcelas[i].documento};
            PGeraPagar(conexao, e, chave, dif->tipoDocumento, e.texto(S("ContaCxa")), dif->valor, parcelas);
        }
    } catch (const shell::ErroPergunta &) {
        throw;
    } catch (const db::ErroChaveDuplicada &) {
        // Another workstation saved the same supplier document meanwhile: the same answer as the check's.
        const QStringList achados =
            cadastros::FTitulosPagarExistentes(conexao, FEmpresaPagar(e), tipo, chave.codFornec, docs);
        throw shell::ErroNegocio(FMensagemDocumentosExistentes(achados.isEmpty() ? docs : achados));
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kMsgFalhaGerarPagar + x.texto());
    } catch (const std::exception &x) {
        throw shell::ErroNegocio(kMsgFalhaGerarPagar + QString::fromUtf8(x.what()));
    }
}

void PGeraPagarFob(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave)
{
    const std::optional<FreteEntrada> f = freteFob(conexao, e);
    if (!f)
        return;
    if (cadastros::FExisteTituloPagar(conexao, e.sessao().CodEmpresaAtual, f->tipoDocto, f->numeroConhec,
                                      f->codEmFornece))
        return;
    if (!fornecedores::leFornecedor(conexao, f->codEmFornece))
        return;
    if (FConhecimentoEmOutraEntrada(conexao, e.texto(S("CodTranspt")), f->numeroConhec, chave.numeroNf,
                                    chave.codFornec))
        return;
    PGravaPagarFrete(conexao, e, chave, *f);
}

void PExcluiMovCaixa(db::Conexao &conexao, const EntradaProdutos *e, const ChaveEntrada &chave)
{
    shell::PEstornaCaixaNumOrd(conexao, e ? FEmpresaPagar(*e) : chave.codEmpresa, chave.numOrd, S("D"));
}

void PGeraMovCaixa(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave,
                   const shell::Respostas &respostas)
{
    try {
        if (e.modoCab == shell::ModoTela::Alteracao)
            PExcluiMovCaixa(conexao, &e, chave);
        const std::optional<bool> aVista = cadastros::FPrazoAVista(conexao, e.texto(S("CodPrazo")));
        if (!aVista || !*aVista)
            return;
        const OperacaoEntrada *op = e.operacaoAtual();
        const QString intCxa = op ? op->coluna("INTCXA").trimmed() : QString();
        if (!intCxa.startsWith(u'2') && !intCxa.startsWith(u'3'))
            return;
        if (intCxa.startsWith(u'3') && !respostas.pergunta(kMsgGerarCaixaEntrada))
            return;
        Decimal total;
        if (op->sim("GERAPAGAR")) {
            total = cadastros::FTotalPagarAVista(conexao, chave.numOrd);
        } else {
            if (FPagarEstoquePelaOC(conexao, e))
                total = FTotalOC(conexao, e.sessao(), e.sessao().CodEmpresaAtual, e.texto(S("NumeroOc")));
            if (total.zero())
                total = valor(e, "TotalNf");
        }
        if (total.zero())
            return;
        if (e.texto(S("ContaCxa")).isEmpty())
            throw shell::ErroNegocio(kMsgCaixaSemConta);
        shell::MovimentoCaixa m;
        m.codEmpresa = FEmpresaPagar(e);
        m.dtMovimento = e.texto(S("Dt_Entrada"));
        m.contaCx = e.texto(S("ContaCxa"));
        m.dc = S("D");
        m.valorMov = total;
        m.numOrd = chave.numOrd;
        m.numDocOrig = FDocOrigemCaixa(chave.codFornec, chave.numeroNf);
        m.historico = e.texto(S("HistPagar"));
        m.codEmpresaDespesa = e.sessao().CodEmpresaAtual;
        m.lancAvulso = S("N");
        m.simulado = S("N");
        shell::PGravaMoviMen(conexao, e.sessao(), m);
    } catch (const shell::ErroPergunta &) {
        throw;
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kMsgFalhaGravacaoCaixa + x.texto());
    } catch (const std::exception &x) {
        throw shell::ErroNegocio(kMsgFalhaGravacaoCaixa + QString::fromUtf8(x.what()));
    }
}

void AtualizaVencParc(db::Conexao &conexao, EntradaProdutos &e)
{
    // Code "0": only the items-changed mark.
    e.PCamposLimpa(FParteDoCodigo(S("0")));
    for (const ParcelaEntrada &p : e.parcelas)
        if (!p.valor.zero() || dataPreenchida(p.vencimento))
            return;
    const db::Resultado r = conexao.consultar(
        S("SELECT * FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
        {{S("E"), e.sessao().CodEmpresaAtual},
         {S("F"), FCodigoPreenchido(e.texto(S("CodFornec")), 6)},
         {S("N"), e.texto(S("NumeroNf")).toUpper()}});
    if (r.vazio())
        return;
    const db::Linha &l = r.primeira();
    for (int i = 0; i < 12; ++i) {
        const QString n = QString::number(i + 1).rightJustified(2, u'0');
        const Decimal v = l.decimal(S("VLRPARC") + n);
        if (v <= Decimal())
            break;
        const QDate d = l.data(S("VENCPARC") + n);
        e.parcelas[std::size_t(i)] = {d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(), v,
                                      l.texto(S("DOCTOFORNEC") + n).trimmed()};
    }
}

void PGeraContasPagarEntrada(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave,
                             const shell::Respostas &respostas)
{
    shell::exigeTransacao(conexao, S("PGeraContasPagarEntrada"));
    if (e.nivel() == u"3" && e.modoCab == shell::ModoTela::Alteracao &&
        !respostas.pergunta(kMsgAlterarFinanceiro))
        return;
    // A freight bill another entry also carries keeps the titles this entry made for it: they would not
    // be made again, since the bill is no longer this entry's alone.
    const bool compartilhado = FConhecimentoEmOutraEntrada(
        conexao, e.texto(S("CodTranspt")), e.texto(S("NumeroConhec")), chave.numeroNf, chave.codFornec);
    PExcluiPagar(conexao, e.sessao(), chave.numOrd, compartilhado, &e);
    if (FGeraPagarOperacao(e, e.texto(S("CodOper"))))
        PDadosPagar(conexao, e, chave);
    PGeraMovCaixa(conexao, e, chave, respostas);
    PGeraPagarFob(conexao, e, chave);
}

void PagarEntrada::PGeraContasPagarEntrada(db::Conexao &conexao, const shell::Sessao &,
                                           const EntradaProdutos &e, const ChaveEntrada &chave,
                                           const shell::Respostas &respostas)
{
    compras::PGeraContasPagarEntrada(conexao, e, chave, respostas);
}

bool PagarEntrada::FPagarLiquidado(db::Conexao &conexao, const ChaveEntrada &chave)
{
    return cadastros::FTituloLiquidadoNumOrd(conexao, chave.numOrd);
}

void PagarEntrada::PExcluiPagarEntrada(db::Conexao &conexao, const shell::Sessao &sessao,
                                       const ChaveEntrada &chave)
{
    PExcluiPagar(conexao, sessao, chave.numOrd);
    PExcluiMovCaixa(conexao, nullptr, chave);
}

} // namespace compras
