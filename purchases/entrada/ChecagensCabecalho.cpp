#include "purchases/entrada/ChecagensCabecalho.h"

#include "products/Produto.h"
#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/ConhecimentoFrete.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/StForaNota.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

namespace {

QString tr(const char *texto)
{
    return QString::fromUtf8(texto);
}

shell::Recusa recusa(EntradaProdutos &e, const char *texto, const QString &campo, bool limpa = false)
{
    e.pagina = PaginaEntrada::Cabecalho;
    shell::Recusa r = shell::Recusa::de(tr(texto), campo);
    r.limpaCampo = limpa;
    return r;
}

Decimal valor(const EntradaProdutos &e, const char *campo)
{
    return shell::FValorDigitado(e.texto(QString::fromLatin1(campo)));
}

QString fornecedor(const EntradaProdutos &e)
{
    const QString f = e.texto(QStringLiteral("CodFornec"));
    return f.isEmpty() ? f : shell::FZeroEsquerda(f, 6);
}

QString numero(const EntradaProdutos &e)
{
    return e.texto(QStringLiteral("NumeroNf")).toUpper();
}

bool habilitado(const EntradaProdutos &e, const char *campo)
{
    return e.campo(QString::fromLatin1(campo)).habilitado;
}

} // namespace

bool FNotaDevolvida(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                    const QString &numeroNf)
{
    const db::Resultado c = conexao.consultar(
        QStringLiteral(
            "SELECT NUMNFSAIDA FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
        {{QStringLiteral("E"), codEmpresa},
         {QStringLiteral("F"), codFornec},
         {QStringLiteral("N"), numeroNf}});
    if (!c.vazio() && !c.primeira().texto(u"NUMNFSAIDA").trimmed().isEmpty())
        return true;
    // Another supplier's invoice of the same number, or another branch's, is not this one.
    const std::optional<fornecedores::DadosFornecedor> f = fornecedores::leFornecedor(conexao, codFornec);
    if (!f || f->codCliente.trimmed().isEmpty())
        return false;
    return !conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                   "TIPOPEDIDO = '51' AND FATURADO = 'S' AND CODPEDIDODEVOLUCAO = :N AND "
                                   "CODCLIENTE = :C"),
                    {{QStringLiteral("E"), codEmpresa},
                     {QStringLiteral("N"), numeroNf},
                     {QStringLiteral("C"), f->codCliente.trimmed()}})
                .vazio();
}

shell::Recusa FConfereCabecalhoGravado(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString empresa = e.sessao().CodEmpresaAtual;
    if (fornecedor(e).isEmpty() || numero(e).isEmpty())
        return {};
    const db::Resultado c = conexao.consultar(
        QStringLiteral(
            "SELECT NUMORD FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
        {{QStringLiteral("E"), empresa},
         {QStringLiteral("F"), fornecedor(e)},
         {QStringLiteral("N"), numero(e)}});
    if (e.modoCab == shell::ModoTela::Inclusao) {
        if (c.vazio())
            return {};
        // What was typed stays; only the number that exists already is asked again.
        return recusa(e, kMsgCabecalhoJaCadastrado, QStringLiteral("NumeroNf"), true);
    }
    if (e.modoCab != shell::ModoTela::Alteracao || c.vazio())
        return {};
    if (FNotaDevolvida(conexao, empresa, fornecedor(e), numero(e)))
        return recusa(e, kMsgNotaDevolvida, QStringLiteral("NumeroNf"));
    const QString numOrd = c.primeira().texto(u"NUMORD").trimmed();
    if (!numOrd.isEmpty() &&
        !conexao
             .consultar(QStringLiteral("SELECT FIRST 1 NUMORD FROM DOCUPAG WHERE NUMORD = :O AND SITUACAO IN "
                                       "('2', '3')"),
                        {{QStringLiteral("O"), numOrd}})
             .vazio())
        return recusa(e, kMsgNotaLiquidada, QStringLiteral("NumeroNf"));
    return {};
}

shell::Recusa FValidaDocumentoOrigem(EntradaProdutos &e)
{
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!op || !(op->sim("DEVVENDA") || op->sim("DEVCONSIG")))
        return {};
    if (habilitado(e, "NFOrigem") && !e.preenchido(QStringLiteral("NFOrigem")))
        return recusa(e, kMsgDocOrigemEmBranco, QStringLiteral("NFOrigem"));
    return {};
}

shell::Recusa FValidaPeriodoCaixa(db::Conexao &conexao, EntradaProdutos &e)
{
    const OperacaoEntrada *op = e.operacaoAtual();
    const QString intCxa = op ? op->coluna("INTCXA").trimmed() : QString();
    if (!e.preenchido(QStringLiteral("ContaCxa")) ||
        !(intCxa.startsWith(QLatin1Char('2')) || intCxa.startsWith(QLatin1Char('3'))))
        return {};
    const QDate entrada =
        QDate::fromString(e.texto(QStringLiteral("Dt_Entrada")), QStringLiteral("dd/MM/yyyy"));
    const db::Resultado p =
        conexao.consultar(QStringLiteral("SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :E"),
                          {{QStringLiteral("E"), e.sessao().CodEmpresaAtual}});
    if (!p.vazio() && entrada.isValid()) {
        const QDate ini = p.primeira().data(u"DATAINI"), fim = p.primeira().data(u"DATAFIM");
        if (ini.isValid() && fim.isValid() && entrada >= ini && entrada <= fim)
            return {};
    }
    return recusa(e, kMsgForaPeriodoCaixa, QStringLiteral("Dt_Entrada"));
}

shell::Recusa FValidaSTCabecalho(db::Conexao &conexao, EntradaProdutos &e)
{
    if (e.modoCab != shell::ModoTela::Alteracao || valor(e, "IcmSubstit") <= Decimal() ||
        shell::FValorParametro(conexao, "PARAFAT", "TIPOCONTROLESUBST") != QLatin1String("2"))
        return {};
    if (FMontaSqlNfEntriIcmsSt(conexao, e.sessao().CodEmpresaAtual, numero(e), {}, fornecedor(e)).empty())
        return {};
    return recusa(e, kMsgSTCabecalhoRateio, QStringLiteral("IcmSubstit"));
}

shell::Recusa FPodeExcluirSeriesNF(db::Conexao &conexao, EntradaProdutos &e)
{
    if (e.modoCab != shell::ModoTela::Exclusao ||
        shell::FValorParametro(conexao, "PARAFAT", "CONTROLESERIE") != QLatin1String("S"))
        return {};
    const bool movidas =
        !conexao
             .consultar(
                 QStringLiteral("SELECT FIRST 1 NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = "
                                "'01' AND DOCUMENTO = :N AND CODIGOAGENTE = :F AND COALESCE(MOVATUAL, '') "
                                "<> 'S'"),
                 {{QStringLiteral("E"), e.sessao().CodEmpresaAtual},
                  {QStringLiteral("N"), numero(e)},
                  {QStringLiteral("F"), fornecedor(e)}})
             .vazio();
    return movidas ? recusa(e, kMsgSeriesMovimentadas, QStringLiteral("NumeroNf")) : shell::Recusa{};
}

shell::Recusa FValidaLotesBaixados(db::Conexao &conexao, EntradaProdutos &e)
{
    if (e.modoCab != shell::ModoTela::Exclusao)
        return {};
    const db::Resultado l = conexao.consultar(
        QStringLiteral(
            "SELECT DISTINCT CODPROD FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = '01' AND CODFORNEC = "
            ":F AND DOCUMENTO = :N AND QTDEBAIXADA > 0 ORDER BY CODPROD"),
        {{QStringLiteral("E"), e.sessao().CodEmpresaAtual},
         {QStringLiteral("F"), fornecedor(e)},
         {QStringLiteral("N"), numero(e)}});
    if (l.vazio())
        return {};
    QString texto = tr(kMsgLotesBaixados);
    for (int i = 0; i < l.quantidade(); ++i)
        texto += QStringLiteral(", ") + l[i].texto(u"CODPROD").trimmed();
    shell::Recusa r = shell::Recusa::de(texto, QStringLiteral("NumeroNf"), shell::TipoMensagem::Informacao);
    e.pagina = PaginaEntrada::Cabecalho;
    return r;
}

shell::Recusa TotalNfConhecExit2(EntradaProdutos &e)
{
    const QString campo = QStringLiteral("TotalNfConhec");
    if (!habilitado(e, "TotalNfConhec") || !e.preenchido(QStringLiteral("NumeroConhec")))
        return {};
    if (valor(e, "TotalNfConhec") < Decimal())
        return recusa(e, "Valor inválido. Não é permitido valor negativo para o campo Total NFs Conh..",
                      campo, true);
    if (valor(e, "TotalNfConhec").zero())
        return recusa(e, kMsgTotalNfsConhecimentoZero.toUtf8().constData(), campo);
    if (valor(e, "TotalNfConhec") < valor(e, "TotalNf"))
        return recusa(e, kMsgTotalNfsConhecimentoMenor.toUtf8().constData(), campo);
    return {};
}

shell::Recusa FreteConhecExit2(EntradaProdutos &e)
{
    const QString campo = QStringLiteral("FreteConhec");
    if (!e.campo(campo).habilitado)
        return {};
    if (valor(e, "FreteConhec") < Decimal())
        return recusa(e, "Valor inválido. Não é permitido valor negativo para o campo Frete Conhec..", campo,
                      true);
    if (e.parcelasFrete[0].vencimento.trimmed().isEmpty() || habilitado(e, "VencFreteConh") ||
        e.texto(QStringLiteral("CifFob")).toUpper() != QLatin1String("F"))
        return {};
    Decimal soma;
    for (const ParcelaEntrada &p : e.parcelasFrete)
        soma = soma + p.valor;
    if (soma == valor(e, "FreteConhec"))
        return {};
    e.defineTexto(campo, QStringLiteral("0"));
    return recusa(e, kMsgFreteDivergeParcelas, campo);
}

shell::Recusa SitFreteConhecExit2(EntradaProdutos &e)
{
    const QString campo = QStringLiteral("SitFreteConhec");
    if (!e.campo(campo).habilitado)
        return {};
    const QString s = e.texto(campo);
    if (s.isEmpty())
        return recusa(e, kMsgSitTribEmBranco, campo);
    if (s != QLatin1String("2") && s != QLatin1String("3"))
        return recusa(e, kMsgSitTribInvalida, campo, true);
    return {};
}

shell::Recusa NOPConhExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("NOPConh");
    if (!e.campo(campo).habilitado || !e.preenchido(QStringLiteral("NumeroConhec")))
        return {};
    QString cfop = e.texto(campo);
    cfop.remove(QLatin1Char('_'));
    cfop = cfop.trimmed();
    if (cfop.isEmpty())
        return recusa(e, kMsgCfopConhecEmBranco, campo);
    if (!(cfop.startsWith(QLatin1Char('1')) || cfop.startsWith(QLatin1Char('2')) ||
          cfop.startsWith(QLatin1Char('3'))) ||
        !cadastros::FCfopCadastrado(conexao, cfop))
        return recusa(e, kMsgCfopConhecInvalido, campo, true);
    return {};
}

shell::Recusa NumeroConhecExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    if (!habilitado(e, "NumeroConhec"))
        return {};
    if (shell::Recusa r = CodTransptExit2(conexao, e))
        return r;
    if (!e.preenchido(QStringLiteral("NumeroConhec"))) {
        PDesabilitaDadosConhecimento(e);
        return {};
    }
    // A bill other entries carry keeps their data: listed, copied from the first and locked.
    const db::Resultado r =
        FConhecimentoInformado(conexao, e.texto(QStringLiteral("CodTranspt")),
                               e.texto(QStringLiteral("NumeroConhec")), numero(e), fornecedor(e));
    if (r.vazio()) {
        PHabilitaDadosConhecimento(e);
        return {};
    }
    QString texto = tr(kMsgNfsDoConhecimento);
    for (const db::Linha &l : r)
        texto += FLinhaNotaConhecimento(l.texto(u"NUMERONF"), l.texto(u"CODFORNEC"), l.decimal(u"TOTALNF"));
    PMontaDadosConhecimento(conexao, e, r.primeira());
    PDesabilitaDadosConhecimento(e);
    shell::Recusa aceita;
    aceita.avisos.push_back({shell::TipoMensagem::Informacao, texto});
    return aceita;
}

namespace {

std::vector<std::optional<produtos::Produto>> produtosDaOrdem(db::Conexao &conexao, const QString &sql,
                                                              db::ListaParametros p)
{
    const db::Resultado r = conexao.consultar(sql, p);
    QStringList codigos;
    for (int i = 0; i < r.quantidade(); ++i)
        codigos << r[i].texto(u"CODITEM").trimmed();
    return codigos.isEmpty() ? std::vector<std::optional<produtos::Produto>>{}
                             : produtos::FLeProdutos(conexao, codigos);
}

} // namespace

bool FOCGradeFinalizada(db::Conexao &conexao, const QString &numeroOc)
{
    // One item of a grade product left without its grade is enough to stop the order.
    for (const auto &p : produtosDaOrdem(
             conexao,
             QStringLiteral("SELECT DISTINCT CODITEM FROM OCITENS WHERE NUMEROOC = :N AND CODGRADE = '0000'"),
             {{QStringLiteral("N"), numeroOc}}))
        if (p && p->grade != 0)
            return false;
    return true;
}

bool FOCTemProdutoSerie(db::Conexao &conexao, const QString &numeroOc, const QString &codEmpresa)
{
    for (const auto &p : produtosDaOrdem(
             conexao,
             QStringLiteral("SELECT DISTINCT CODITEM FROM OCITENS WHERE NUMEROOC = :N AND CODEMPRESA = :E"),
             {{QStringLiteral("N"), numeroOc}, {QStringLiteral("E"), codEmpresa}}))
        if (p && p->controleSerie.trimmed() == QLatin1String("S"))
            return true;
    return false;
}

shell::Recusa FValidaContaTransportadora(db::Conexao &conexao, EntradaProdutos &e)
{
    if (e.texto(QStringLiteral("CifFob")).toUpper() != QLatin1String("F") ||
        !e.preenchido(QStringLiteral("CodTranspt")))
        return {};
    const auto t = cadastros::FTransportadoraNFe(
        conexao, shell::FZeroEsquerda(e.texto(QStringLiteral("CodTranspt")), 4));
    if (t && !t->codEmFornece.isEmpty() &&
        !fornecedores::FContaContabilFornecedor(conexao, t->codEmFornece).isEmpty())
        return {};
    return recusa(e, kMsgContaFornecedorTransportadora, QStringLiteral("CodTranspt"));
}

bool FSolicitaSenhaAlteraNf(db::Conexao &conexao)
{
    return shell::FValorParametro(conexao, "PARAFAT", "SOLICITASENHAALTERANF") == QLatin1String("S");
}

void PRegistraLiberacaoAlteraNf(db::Conexao &conexao, const shell::Sessao &sessao, const QString &usuario,
                                const EntradaProdutos &e)
{
    const QString acao =
        e.modoCab == shell::ModoTela::Exclusao ? QStringLiteral("Exclusão") : QStringLiteral("Alteração");
    shell::PGravaMovLog(conexao, sessao, QStringLiteral("NFENTRC"),
                        sessao.CodEmpresaAtual + numero(e) + fornecedor(e),
                        e.modoCab == shell::ModoTela::Exclusao ? QStringLiteral("E") : QStringLiteral("A"),
                        acao + QStringLiteral(" da nota liberada por ") + usuario.trimmed().toUpper());
}

} // namespace compras
