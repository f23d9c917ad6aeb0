#include "purchases/entrada/Cabecalho.h"

#include "purchases/entrada/ChecagensCabecalho.h"
#include "purchases/entrada/ConhecimentoFrete.h"
#include "purchases/entrada/ImportacaoOc.h"
#include "purchases/entrada/Impostos.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/ModelosNF.h"
#include "purchases/entrada/ProjetoEntrada.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"
#include "suppliers/AcessoFornecedor.h"

#include <functional>
#include <utility>

namespace compras {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QString tr(const char *s)
{
    return QString::fromUtf8(s);
}

// A refusal of a header field: the header tab shown, the field focused.
shell::Recusa recusaCabecalho(EntradaProdutos &e, const QString &texto, const QString &campo,
                              bool limpa = false)
{
    e.pagina = PaginaEntrada::Cabecalho;
    shell::Recusa r = shell::Recusa::de(texto, campo);
    r.limpaCampo = limpa;
    return r;
}

bool habilitado(const EntradaProdutos &e, const char *campo)
{
    return e.campo(QString::fromLatin1(campo)).habilitado;
}

Decimal valorDe(const EntradaProdutos &e, const QString &campo)
{
    return shell::FValorDigitado(e.texto(campo));
}

bool emBranco(const QString &data)
{
    return data.trimmed().isEmpty() || data == shell::DataEmBranco;
}

QDate dataDe(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), kFormatoData);
}

bool incluindoOuAlterando(const EntradaProdutos &e)
{
    return e.modoCab == shell::ModoTela::Inclusao || e.modoCab == shell::ModoTela::Alteracao;
}

void habilitaNomes(EntradaProdutos &e, std::initializer_list<const char *> nomes, bool sim)
{
    for (const char *n : nomes)
        e.campo(QString::fromLatin1(n)).habilitado = sim;
}

QString estadoDaFilial(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :E"),
                          {{QStringLiteral("E"), codEmpresa}});
    return r.vazio() ? QString() : r.primeira().texto(u"ESTADO").trimmed();
}

} // namespace

shell::Recusa FValidaValorNaoNegativo(const EntradaProdutos &e, const QString &campo, const QString &nome)
{
    if (!e.campo(campo).habilitado || valorDe(e, campo) >= Decimal(0))
        return {};
    shell::Recusa r = shell::Recusa::de(tr(kMsgValorNegativo) + nome + QLatin1Char('.'), campo);
    r.limpaCampo = true;
    return r;
}

shell::Recusa NumeroNfExit2(EntradaProdutos &e)
{
    if (!habilitado(e, "NumeroNf") || e.preenchido(QStringLiteral("NumeroNf")))
        return {};
    return recusaCabecalho(e, tr(kMsgNumeroNfEmBranco), QStringLiteral("NumeroNf"));
}

shell::Recusa DescPercExit2(EntradaProdutos &e)
{
    const QString campo = QStringLiteral("DescPerc");
    if (!e.campo(campo).habilitado)
        return {};
    if (shell::Recusa r = FValidaValorNaoNegativo(e, campo, QStringLiteral("Percentual de desconto")))
        return r;
    if (valorDe(e, campo) >= Decimal(100))
        return recusaCabecalho(e, tr(kMsgDescPercMaior100), campo, true);
    return {};
}

shell::Recusa CifFobExit2(EntradaProdutos &e)
{
    const QString campo = QStringLiteral("CifFob");
    if (!e.campo(campo).habilitado)
        return {};
    const QString tipo = e.texto(campo).toUpper();
    if (incluindoOuAlterando(e)) {
        CampoEntrada &venc = e.campo(QStringLiteral("VencFreteConh"));
        venc.habilitado = tipo == QLatin1String("F");
        if (!venc.habilitado)
            venc.texto.clear();
    }
    if (tipo.isEmpty() || tipo == QLatin1String("C") || tipo == QLatin1String("F"))
        return {};
    return recusaCabecalho(e, tr(kMsgCodigoInvalido), campo, true);
}

shell::Recusa VencFreteConhExit2(EntradaProdutos &e, bool permiteEmBranco, const QDate &hoje)
{
    const QString campo = QStringLiteral("VencFreteConh");
    CampoEntrada &venc = e.campo(campo);
    const QString tipo = e.texto(QStringLiteral("CifFob")).toUpper();
    if (tipo.isEmpty() || tipo == QLatin1String("C")) {
        venc.habilitado = false;
        return {};
    }
    if (!venc.habilitado)
        return {};
    if (emBranco(venc.texto)) {
        if (permiteEmBranco)
            return {};
        return recusaCabecalho(e, tr(kMsgVencFreteEmBranco), campo);
    }
    std::vector<shell::Aviso> avisos;
    venc.texto = shell::FCompletaData(venc.texto, hoje, e.sessao().AnoBase, avisos);
    const QDate vencimento = dataDe(venc.texto);
    if (!vencimento.isValid())
        return recusaCabecalho(e, tr(kMsgVencFreteInvalido), campo);
    const QDate emissao = dataDe(e.texto(QStringLiteral("Dt_Emissao")));
    if (!emissao.isValid())
        return recusaCabecalho(e, tr(kMsgDtEmissaoNotaInvalida), campo);
    if (vencimento < emissao)
        return recusaCabecalho(e, tr(kMsgVencFreteMenorEmissao), campo, true);
    return {};
}

shell::Recusa TotalNfExit2(EntradaProdutos &e, const ContextoTotalNf &c, bool peloOk)
{
    const QString campo = QStringLiteral("TotalNf");
    if (shell::Recusa r = FValidaValorNaoNegativo(e, campo, QStringLiteral("Total NF"))) {
        e.pagina = PaginaEntrada::Cabecalho;
        return r;
    }
    const Decimal total = valorDe(e, campo);
    if (total == Decimal(0))
        return recusaCabecalho(e, tr(kMsgValorNotaZero), campo);
    if (c.totalOrigem && shell::FArredonda(2, total) > shell::FArredonda(2, *c.totalOrigem))
        return recusaCabecalho(e, tr(kMsgValorNotaMaiorOrigem), campo, true);
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!op || !op->sim("GERAPAGAR") || c.contasPagarNoFinal)
        return {};
    if (!peloOk || e.preenchido(QStringLiteral("CodPrazo")))
        return {};
    Decimal soma;
    for (const ParcelaEntrada &p : e.parcelas)
        soma = soma + p.valor;
    const Decimal tolerancia = Decimal::doTexto(u"0.02");
    const Decimal descBoleta = valorDe(e, QStringLiteral("DescBoleta"));
    const Decimal comEncargos = total + valorDe(e, QStringLiteral("EncForaNf")) - descBoleta - soma;
    const Decimal semEncargos = total - descBoleta - soma;
    if (comEncargos.abs() > tolerancia && semEncargos.abs() > tolerancia) {
        const QString foco = habilitado(e, "CodPrazo") ? QStringLiteral("CodPrazo") : campo;
        return recusaCabecalho(e, tr(kMsgParcelasDiferemTotal), foco);
    }
    return {};
}

shell::Recusa Dt_EmissaoExit2(EntradaProdutos &e, const QDate &hoje)
{
    const QString campo = QStringLiteral("Dt_Emissao");
    const QString entrada = QStringLiteral("Dt_Entrada");
    shell::ResultadoData d =
        shell::validaData(e.campo(campo).texto, QStringLiteral("Data de emissão"), hoje, e.sessao().AnoBase);
    e.campo(campo).texto = d.texto;
    if (!d.ok()) {
        d.recusa.campo = campo;
        e.pagina = PaginaEntrada::Cabecalho;
        return d.recusa;
    }
    const QDate emissao = dataDe(d.texto);
    const QDate primeira = dataDe(e.parcelas[0].vencimento);
    if (!e.preenchido(QStringLiteral("CodPrazo")) && primeira.isValid() && primeira < emissao)
        return recusaCabecalho(e, tr(kMsgPrimeiraParcelaMenorEmissao), campo);
    shell::ResultadoPeriodo p = shell::validaPeriodo(
        d.texto, e.campo(entrada).texto, QStringLiteral("Data emissão"), QStringLiteral("data entrada"),
        QStringLiteral("Ini"), false, hoje, e.sessao().AnoBase);
    if (!p.ok()) {
        p.recusa.campo = campo;
        e.pagina = PaginaEntrada::Cabecalho;
        return p.recusa;
    }
    return {};
}

shell::Recusa Dt_EntradaExit2(EntradaProdutos &e, const QDate &hoje)
{
    const QString campo = QStringLiteral("Dt_Entrada");
    CampoEntrada &entrada = e.campo(campo);
    if (entrada.habilitado) {
        shell::ResultadoData d =
            shell::validaData(entrada.texto, QStringLiteral("Data de entrada"), hoje, e.sessao().AnoBase);
        entrada.texto = d.texto;
        if (!d.ok()) {
            d.recusa.campo = campo;
            e.pagina = PaginaEntrada::Cabecalho;
            return d.recusa;
        }
        shell::ResultadoPeriodo p = shell::validaPeriodo(
            e.campo(QStringLiteral("Dt_Emissao")).texto, entrada.texto, QStringLiteral("data emissão"),
            QStringLiteral("Data entrada"), QStringLiteral("Fim"), false, hoje, e.sessao().AnoBase);
        if (!p.ok()) {
            p.recusa.campo = campo;
            e.pagina = PaginaEntrada::Cabecalho;
            return p.recusa;
        }
    }
    const OperacaoEntrada *op = e.operacaoAtual();
    if (op && op->coluna("GERALIVROS") == QLatin1String("2"))
        return {};
    const QDate data = dataDe(entrada.texto);
    if (!data.isValid())
        return {};
    const PeriodoFiscal &periodo = e.parametros().periodoFiscal;
    if (data < periodo.inicio || data > periodo.fim || !periodo.inicio.isValid() || !periodo.fim.isValid())
        return recusaCabecalho(e,
                               tr(kMsgEntradaForaPeriodoFiscal) + periodo.inicio.toString(kFormatoData) +
                                   QStringLiteral(" a ") + periodo.fim.toString(kFormatoData),
                               campo);
    return {};
}

shell::Recusa FValidaCFOPPorEstado(EntradaProdutos &e, const QString &ufFornecedor, const QString &ufFilial)
{
    const bool dentro = ufFornecedor.trimmed().toUpper() == ufFilial.trimmed().toUpper();
    const auto cfops =
        FCfopsCabecalho(e.campo(QStringLiteral("CCFOP")).texto, e.campo(QStringLiteral("CCFOP2")).texto);
    if (FCFOPsIniciamCom(cfops, dentro ? QStringLiteral("1") : QStringLiteral("23")))
        return {};
    const QString foco = habilitado(e, "CCFOP") ? QStringLiteral("CCFOP") : QString();
    return recusaCabecalho(e, tr(dentro ? kMsgCfopDentroEstado : kMsgCfopForaEstado), foco);
}

shell::Recusa FValidaAliqIcmConhec(EntradaProdutos &e)
{
    const QString campo = QStringLiteral("AliqIcmConhec");
    if (!e.campo(campo).habilitado)
        return {};
    if (shell::Recusa r = FValidaValorNaoNegativo(e, campo, QStringLiteral("Alíquota ICMS Conhecimento")))
        return r;
    const Decimal aliquota = valorDe(e, campo);
    if (aliquota > Decimal(100))
        return recusaCabecalho(e, tr(kMsgAliqIcmConhecMaior100), campo, true);
    const Decimal icm =
        shell::FArredonda(2, valorDe(e, QStringLiteral("BaseIcmConhec")) * aliquota / Decimal(100));
    e.defineTexto(QStringLiteral("IcmConhec"), icm.texto(2, QLatin1Char(',')));
    return {};
}

QString FTextoHistoricoPagar(const QString &numeroNf, const QString &dtEmissao, const QString &nomeFornecedor)
{
    return QStringLiteral("REF. NF \"") + numeroNf.trimmed() + QStringLiteral("\" EMITIDA EM ") + dtEmissao +
           QStringLiteral(" - ") + nomeFornecedor;
}

QString FCentroCustoPreenchido(const QString &codigo)
{
    const QString c = codigo.trimmed();
    bool numero = !c.isEmpty();
    for (const QChar ch : c)
        numero = numero && ch.isDigit();
    return numero ? c.rightJustified(7, QLatin1Char('0')) : c;
}

shell::Recusa CodOperExit2(EntradaProdutos &e, bool ocObrigatoria, bool peloOk)
{
    const QString campo = QStringLiteral("CodOper");
    if (!e.campo(campo).habilitado)
        return {};
    if (!e.preenchido(campo))
        return recusaCabecalho(e, tr(kMsgOperacaoEmBranco), campo);
    e.defineTexto(campo, shell::FZerosEsquerdaNFe(e.texto(campo), 3));
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!op)
        return recusaCabecalho(e, tr(kMsgOperacaoNaoCadastrada), campo, true);
    e.defineTexto(QStringLiteral("MostraOperacao"), op->coluna("DESCRICAO"));
    e.campo(QStringLiteral("btPesqNfe")).habilitado = true;
    const bool baixaOc = op->sim("BAIXAORC");
    if (!baixaOc && ocObrigatoria)
        return recusaCabecalho(e, tr(kMsgOperacaoSemOcObrigatoria), campo, true);
    habilitaNomes(e, {"NumeroOc", "BtPesqOc", "BtMostraOC"}, baixaOc);
    const bool obs = op->sim("INFOBSLIVROFISCAL");
    e.campo(QStringLiteral("ObsFisc")).habilitado = obs;
    if (!obs)
        e.defineTexto(QStringLiteral("ObsFisc"), QString());
    const bool geraPagar = op->sim("GERAPAGAR");
    habilitaNomes(e, {"TipoDocto", "MostraTipoDocto", "HistPagar"}, geraPagar);
    habilitaNomes(e, {"CodEmpresa", "MostraEmpresa"},
                  geraPagar && e.parametros().gerarFinanceiroEmOutraFilial);
    if (geraPagar && !e.preenchido(QStringLiteral("TipoDocto")))
        e.defineTexto(QStringLiteral("TipoDocto"), QStringLiteral("NF"));
    if (geraPagar && !e.preenchido(QStringLiteral("CodEmpresa")))
        e.defineTexto(QStringLiteral("CodEmpresa"), e.sessao().CodEmpresaAtual);
    if (!peloOk) {
        e.defineTexto(QStringLiteral("CCFOP"), op->coluna("NOP"));
        e.defineTexto(QStringLiteral("CCFOP2"), op->coluna("NOP2"));
    }
    return {};
}

shell::Recusa CodFornecExit2(db::Conexao &conexao, EntradaProdutos &e, bool peloOk)
{
    const QString campo = QStringLiteral("CodFornec");
    // A refused supplier leaves neither its name nor its client code behind.
    const auto recusa = [&](const char *texto) {
        e.defineTexto(QStringLiteral("MostraFornec"), QString());
        e.codClienteFornecedor.clear();
        return recusaCabecalho(e, tr(texto), campo, true);
    };
    if (e.texto(campo).size() > 6) {
        const QString codigo = fornecedores::FCodigoPorDocumento(conexao, e.texto(campo));
        if (codigo.isEmpty())
            return recusa(kMsgFornecedorNaoCadastradoPonto);
        e.defineTexto(campo, codigo);
    }
    const QString ufFilial = estadoDaFilial(conexao, e.sessao().CodEmpresaAtual);
    if (!e.campo(campo).habilitado) {
        if (e.modoCab != shell::ModoTela::Alteracao)
            return {};
        const auto f = fornecedores::leFornecedor(conexao, shell::FZerosEsquerdaNFe(e.texto(campo), 6));
        return FValidaCFOPPorEstado(e, f ? f->estado : QString(), ufFilial);
    }
    if (!e.preenchido(campo))
        return {};
    e.defineTexto(campo, shell::FZerosEsquerdaNFe(e.texto(campo), 6));
    e.codClienteFornecedor.clear();
    const std::optional<fornecedores::DadosFornecedor> f =
        fornecedores::leFornecedor(conexao, e.texto(campo));
    if (!f)
        return recusa(kMsgFornecedorNaoCadastradoPonto);
    e.defineTexto(QStringLiteral("MostraFornec"), f->nome.trimmed());
    e.codClienteFornecedor = f->codCliente.trimmed();
    if (e.modoCab != shell::ModoTela::Consulta && f->ativo.trimmed() == QLatin1String("N"))
        return recusa(kMsgFornecedorDesativado);
    if (!shell::FValidaCpfCnpj(f->documento, f->pessoaFJ.trimmed()))
        return recusa(kMsgCnpjCpfInvalidoFornecedor);
    if (f->pessoaFJ.trimmed() != QLatin1String("F") &&
        !shell::FValidaInscricaoEstadual(f->inscEst.trimmed(), f->estado.trimmed()))
        return recusa(kMsgInscricaoInvalidaFornecedor);
    const bool incluindo = e.modoCab == shell::ModoTela::Inclusao;
    if (incluindo) {
        if (shell::Recusa r = FValidaCFOPPorEstado(e, f->estado, ufFilial))
            return r;
        if (!peloOk && !f->contaCx.trimmed().isEmpty())
            e.defineTexto(QStringLiteral("ContaCxa"), f->contaCx.trimmed());
    }
    const OperacaoEntrada *op = e.operacaoAtual();
    if (op && op->sim("DEVCONSIG") && incluindo && e.codClienteFornecedor.isEmpty())
        return recusaCabecalho(e, tr(kMsgFornecedorSemCliente), campo);
    const bool devolucao = op && (op->sim("DEVVENDA") || op->sim("DEVCONSIG"));
    habilitaNomes(e, {"lblNFOrigem", "NFOrigem", "btnBuscaNF", "BtItensDocOrigem"},
                  devolucao && !e.codClienteFornecedor.isEmpty() && incluindoOuAlterando(e));
    return {};
}

shell::Recusa CodPrazoExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("CodPrazo");
    if (!e.campo(campo).habilitado || !e.preenchido(campo))
        return {};
    e.defineTexto(campo, shell::FZerosEsquerdaNFe(e.texto(campo), 3));
    if (!cadastros::FCondicaoCadastrada(conexao, e.texto(campo)))
        return recusaCabecalho(e, tr(kMsgPrazoNaoEncontrado), campo, true);
    // The payables follow the term now.
    e.parcelas = {};
    return {};
}

shell::Recusa CodTransptExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("CodTranspt");
    if (!e.campo(campo).habilitado || !e.preenchido(campo))
        return {};
    e.defineTexto(campo, shell::FZerosEsquerdaNFe(e.texto(campo), 4));
    const auto recusa = [&](const char *texto) {
        e.defineTexto(QStringLiteral("MostraTransportadora"), QString());
        return recusaCabecalho(e, tr(texto), campo, true);
    };
    const std::optional<cadastros::TransportadoraNFe> t =
        cadastros::FTransportadoraNFe(conexao, e.texto(campo));
    if (!t)
        return recusa(kMsgTransportadoraNaoEncontrada);
    e.defineTexto(QStringLiteral("MostraTransportadora"), t->nome);
    if (e.texto(QStringLiteral("CifFob")).toUpper() == QLatin1String("F") && t->codEmFornece.isEmpty())
        return recusa(kMsgTransportadoraSemFornecedor);
    shell::Recusa aceita;
    if (t->estado.isEmpty())
        aceita.avisos.push_back({shell::TipoMensagem::Informacao, tr(kMsgTransportadoraSemEstado)});
    if (!shell::FValidaCpfCnpj(t->cgcCpf, t->pessoaFJ)) {
        shell::Recusa r = recusa(kMsgCnpjCpfInvalidoTransportadora);
        r.avisos = aceita.avisos;
        return r;
    }
    if (t->pessoaFJ != QLatin1String("F") && !shell::FValidaInscricaoEstadual(t->inscEst, t->estado)) {
        shell::Recusa r = recusa(kMsgInscricaoInvalidaTransportadora);
        r.avisos = aceita.avisos;
        return r;
    }
    e.campo(QStringLiteral("PlacaVeiculo")).habilitado = true;
    return aceita;
}

shell::Recusa CodEmpresaExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("CodEmpresa");
    if (!e.campo(campo).habilitado) {
        if (!e.preenchido(campo))
            e.defineTexto(campo, e.sessao().CodEmpresaAtual);
        return {};
    }
    if (!e.preenchido(campo)) {
        shell::Recusa r = recusaCabecalho(e, tr(kMsgEmpresaEmBranco), campo);
        r.tipo = shell::TipoMensagem::Informacao;
        return r;
    }
    e.defineTexto(campo, shell::FZerosEsquerdaNFe(e.texto(campo), 2));
    if (!shell::nomeCadastrado(conexao, shell::pesquisaFiliais(), e.texto(campo))) {
        shell::Recusa r = recusaCabecalho(e, tr(kMsgEmpresaInvalida), campo, true);
        r.tipo = shell::TipoMensagem::Informacao;
        return r;
    }
    return {};
}

shell::Recusa TipoDoctoExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("TipoDocto");
    if (!e.campo(campo).habilitado || !e.preenchido(campo))
        return {};
    e.defineTexto(campo, e.texto(campo).toUpper());
    if (!shell::nomeCadastrado(conexao, cadastros::pesquisaTiposDocumento(), e.texto(campo)))
        return recusaCabecalho(e, tr(kMsgTipoDoctoNaoCadastrado), campo, true);
    return {};
}

shell::Recusa CentroCustoExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("CentroCusto");
    if (!e.campo(campo).habilitado)
        return {};
    if (!e.preenchido(campo)) {
        if (shell::FValorParametro(conexao, "PARAPAG", "INFCENTROCUSTO") == QLatin1String("S"))
            return recusaCabecalho(e, tr(kMsgCentroCustoEmBranco), campo, true);
        return {};
    }
    e.defineTexto(campo, FCentroCustoPreenchido(e.texto(campo)).toUpper());
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM CENTROCUSTO WHERE CENTROCUSTO = :C"),
                          {{QStringLiteral("C"), e.texto(campo)}});
    if (r.vazio())
        return recusaCabecalho(e, tr(kMsgCentroCustoNaoCadastrado), campo, true);
    e.defineTexto(QStringLiteral("MostraCentroCusto"), r.primeira().texto(u"DESCRICAO").trimmed());
    return {};
}

shell::Recusa ModeloNFExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("ModeloNF");
    if (!e.campo(campo).habilitado)
        return {};
    if (!e.preenchido(campo))
        return recusaCabecalho(e, tr(kMsgModeloNFEmBranco), campo);
    e.defineTexto(campo, shell::FZerosEsquerdaNFe(e.texto(campo), 2));
    if (!FModeloNFCadastrado(conexao, e.texto(campo)))
        return recusaCabecalho(e, tr(kMsgModeloNFNaoCadastrado), campo, true);
    return {};
}

shell::Recusa FValidaNumeroOC(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("NumeroOc");
    const QString empresa = e.sessao().CodEmpresaAtual;
    if (e.campo(campo).habilitado) {
        if (!e.preenchido(QStringLiteral("NumeroNf")))
            return recusaCabecalho(e, tr(kMsgOcSemNumeroNf), QStringLiteral("NumeroNf"));
        if (!e.preenchido(campo)) {
            if (shell::FValorParametro(conexao, "PARAFAT", "OBRIGATORIOOCENTPROD") == QLatin1String("S"))
                return recusaCabecalho(e, tr(kMsgOcObrigatoria), campo, true);
            return {};
        }
        e.defineTexto(campo, shell::FZerosEsquerdaNFe(e.texto(campo), 6));
        const db::Resultado oc =
            conexao.consultar(QStringLiteral("SELECT FECHADO FROM OCCABEC WHERE NUMEROOC = :N"),
                              {{QStringLiteral("N"), e.texto(campo)}});
        if (oc.vazio())
            return recusaCabecalho(e, tr(kMsgOcNaoCadastrada), campo, true);
        if (shell::FValorParametro(conexao, "PARAFAT", "CONTROLEGRADE") == QLatin1String("S") &&
            !FOCGradeFinalizada(conexao, e.texto(campo)))
            return recusaCabecalho(e, tr(kMsgOcGradeNaoFinalizada), campo);
        if (oc.primeira().texto(u"FECHADO").trimmed() == QLatin1String("S"))
            return recusaCabecalho(e, tr(kMsgOcFechada), campo, true);
        const db::Resultado fechada =
            conexao.consultar(QStringLiteral("EXECUTE PROCEDURE CONFEREOCFECHADAPOREMPRESA(:E, :N)"),
                              {{QStringLiteral("E"), empresa}, {QStringLiteral("N"), e.texto(campo)}});
        const QString vf = fechada.vazio() ? QString() : fechada.primeira().texto(u"VFECHADO").trimmed();
        if (vf == QLatin1String("S"))
            return recusaCabecalho(e, tr(kMsgOcFechadaEmpresa), campo, true);
        if (vf == QLatin1String("Z"))
            return recusaCabecalho(e, tr(kMsgOcSemProdutosEmpresa), campo, true);
    }
    if (e.preenchido(campo) && e.modoCab == shell::ModoTela::Inclusao &&
        shell::FValorParametro(conexao, "PARAFAT", "CONTROLESERIE") == QLatin1String("S") &&
        shell::FValorParametro(conexao, "PARAFAT", "IMPORTAROC") == QLatin1String("C") &&
        FOCTemProdutoSerie(conexao, shell::FZerosEsquerdaNFe(e.texto(campo), 6), empresa)) {
        shell::Recusa r = recusaCabecalho(e, tr(kMsgOcSerieImportacaoCompleta), campo);
        r.tipo = shell::TipoMensagem::Informacao;
        return r;
    }
    if (e.preenchido(campo) &&
        shell::FValorParametro(conexao, "PARACMP", "CONFERENCIAOC") == QLatin1String("1")) {
        if (!FOCConferida(conexao, shell::FZerosEsquerdaNFe(e.texto(campo), 6))) {
            shell::Recusa r = recusaCabecalho(e, tr(kMsgOcNaoConferida), campo);
            r.limpaCampo = e.modoCab == shell::ModoTela::Inclusao;
            if (r.limpaCampo)
                e.defineTexto(campo, QString());
            return r;
        }
    }
    return {};
}

bool FRecusaAbandonaEntrada(const shell::Recusa &r)
{
    return r.recusada() && r.campo == QLatin1String("NumeroOc") &&
           r.texto == tr(kMsgOcSerieImportacaoCompleta);
}

shell::Recusa FValidaValoresFrete(EntradaProdutos &e)
{
    const std::pair<const char *, const char *> naoNegativos[] = {{"BaseIcmNota", "Valor Base ICMS"},
                                                                  {"IPIEncargos", "Encargos IPI"},
                                                                  {"EncNaoTribut", "Encargos Não Trib."},
                                                                  {"DescVlrNf", "Desconto Valor"},
                                                                  {"EncForaNf", "Encargos Fora NF"},
                                                                  {"ISS", "Total ISS"},
                                                                  {"FreteNf", "Frete NF"},
                                                                  {"BaseIcmFreteNf", "Base ICMS Frete"},
                                                                  {"BaseIcmConhec", "Base ICMS Conh."},
                                                                  {"FreteConhec", "Frete Conhec."},
                                                                  {"AliqIcmsEncargos", "Aliq ICMS Encargos"},
                                                                  {"AliqIcmFreteNf", "Aliq ICMS Frete"}};
    for (const auto &[campo, nome] : naoNegativos)
        if (shell::Recusa r =
                FValidaValorNaoNegativo(e, QString::fromLatin1(campo), QString::fromUtf8(nome))) {
            e.pagina = PaginaEntrada::Cabecalho;
            return r;
        }
    const auto valor = [&e](const char *c) { return valorDe(e, QString::fromLatin1(c)); };
    const auto ativo = [&e](const char *c) { return habilitado(e, c); };
    if (ativo("AliqIcmsEncargos") && valor("AliqIcmsEncargos") > Decimal(100))
        return recusaCabecalho(e, tr(kMsgAliqIcmEncargoMaior100), QStringLiteral("AliqIcmsEncargos"), true);
    if (ativo("AliqIcmFreteNf") && valor("AliqIcmFreteNf") > Decimal(100))
        return recusaCabecalho(e, tr(kMsgAliqIcmFreteMaior100), QStringLiteral("AliqIcmFreteNf"), true);
    if (ativo("FreteNf") && valor("FreteNf") > valor("TotalNf"))
        return recusaCabecalho(e, tr(kMsgFreteMaiorTotal), QStringLiteral("FreteNf"));
    if (ativo("BaseIcmFreteNf") && valor("BaseIcmFreteNf") > valor("FreteNf"))
        return recusaCabecalho(e, tr(kMsgBaseFreteMaiorFrete), QStringLiteral("BaseIcmFreteNf"));
    if (ativo("BaseIcmConhec") && valor("BaseIcmConhec") > valor("FreteConhec"))
        return recusaCabecalho(e, tr(kMsgBaseConhecMaiorFrete), QStringLiteral("BaseIcmConhec"));
    return {};
}

shell::Recusa PlacaVeiculoExit2(EntradaProdutos &e, bool obrigatoria)
{
    const QString campo = QStringLiteral("PlacaVeiculo");
    if (!e.campo(campo).habilitado)
        return {};
    QString placa = e.texto(campo);
    placa.remove(QLatin1Char('_'));
    placa = placa.trimmed();
    if (!placa.isEmpty() && placa.size() != 7)
        return recusaCabecalho(e, tr(kMsgPlacaInvalida), campo, true);
    if (placa.isEmpty() && obrigatoria)
        return recusaCabecalho(e, tr(kMsgPlacaObrigatoria), campo);
    return {};
}

shell::Recusa Dt_ConhecFreteExit2(EntradaProdutos &e, const QDate &hoje)
{
    const QString campo = QStringLiteral("Dt_ConhecFrete");
    CampoEntrada &data = e.campo(campo);
    if (!data.habilitado)
        return {};
    if (emBranco(data.texto)) {
        if (!e.preenchido(QStringLiteral("NumeroConhec")))
            return {};
        return recusaCabecalho(e, tr(kMsgDtConhecEmBranco), campo);
    }
    std::vector<shell::Aviso> avisos;
    data.texto = shell::FCompletaData(data.texto, hoje, e.sessao().AnoBase, avisos);
    const QDate d = dataDe(data.texto);
    if (!d.isValid())
        return recusaCabecalho(e, tr(kMsgDtConhecInvalida), campo, true);
    const QDate emissao = dataDe(e.texto(QStringLiteral("Dt_Emissao")));
    if (emissao.isValid() && d < emissao)
        return recusaCabecalho(e, tr(kMsgDtConhecMenorEmissao), campo);
    return {};
}

shell::Recusa FValidaConhecimento(EntradaProdutos &e, bool vencimentoEmBranco)
{
    const bool excluindo = e.modoCab == shell::ModoTela::Exclusao;
    const bool comConhec = e.preenchido(QStringLiteral("NumeroConhec"));
    const auto exige = [&e](const char *texto, const QString &campo) {
        e.campo(campo).habilitado = true;
        return recusaCabecalho(e, tr(texto), campo);
    };
    if (!excluindo && comConhec) {
        if (!e.preenchido(QStringLiteral("CodTranspt")))
            return exige(kMsgConhecSemTransportadora, QStringLiteral("CodTranspt"));
        if (emBranco(e.texto(QStringLiteral("Dt_ConhecFrete"))))
            return exige(kMsgConhecSemData, QStringLiteral("Dt_ConhecFrete"));
    }
    if (!e.preenchido(QStringLiteral("CifFob")))
        e.defineTexto(QStringLiteral("CifFob"), QStringLiteral("C"));
    const QString tipo = e.texto(QStringLiteral("CifFob")).toUpper();
    const QString venc = QStringLiteral("VencFreteConh");
    if (tipo == QLatin1String("C"))
        e.defineTexto(venc, QString());
    const Decimal frete = valorDe(e, QStringLiteral("FreteConhec"));
    if (tipo == QLatin1String("F")) {
        if (frete == Decimal(0)) {
            shell::Recusa r = recusaCabecalho(e, tr(kMsgFreteFobZero), QStringLiteral("FreteConhec"));
            r.tipo = shell::TipoMensagem::Informacao;
            return r;
        }
        if (e.campo(venc).habilitado && emBranco(e.texto(venc)) && !vencimentoEmBranco)
            return exige(kMsgVencFreteParaGravar, venc);
        if (!excluindo && e.preenchido(QStringLiteral("NumeroOc")) && !comConhec)
            return recusaCabecalho(e, tr(kMsgNumeroConhecEmBranco), QStringLiteral("CodOper"));
    }
    const OperacaoEntrada *op = e.operacaoAtual();
    const QString livros = op ? op->coluna("GERALIVROS") : QString();
    if ((livros == QLatin1String("0") || livros == QLatin1String("1")) && frete > Decimal(0) &&
        !e.preenchido(QStringLiteral("CodTranspt")))
        return exige(kMsgLivrosSemTransportadora, QStringLiteral("CodTranspt"));
    return {};
}

shell::Recusa FValidaCabecalho(db::Conexao &conexao, EntradaProdutos &e, const QDate &hoje)
{
    if (!e.preenchido(QStringLiteral("CodFornec")))
        return recusaCabecalho(e, tr(kMsgFornecedorEmBranco), QStringLiteral("CodFornec"));
    if (!e.preenchido(QStringLiteral("CodOper")))
        return recusaCabecalho(e, tr(kMsgOperacaoEmBranco), QStringLiteral("CodOper"));
    const bool ocObrigatoria =
        shell::FValorParametro(conexao, "PARAFAT", "OBRIGATORIOOCENTPROD") == QLatin1String("S");
    ContextoTotalNf total;
    total.contasPagarNoFinal =
        shell::FValorParametro(conexao, "PARANF", "GERARECEBERBASECFOP") == QLatin1String("S") &&
        shell::FValorParametro(conexao, "PARAFAT", "GERACONTASPAGARFINAL") == QLatin1String("S");
    const bool placaObrigatoria =
        shell::FValorParametro(conexao, "PARANF", "OBRIGAINFORMARPLACA") == QLatin1String("S");
    const bool vencBranco =
        shell::FValorParametro(conexao, "PARANF", "PERMITEVENCTOFRETEEMBRANCO") == QLatin1String("S");
    const std::function<shell::Recusa()> cadeia[] = {
        [&] { return FValidaDocumentoOrigem(e); },
        [&] { return CodOperExit2(e, ocObrigatoria, true); },
        [&] { return NumeroNfExit2(e); },
        [&] { return FValidaNumeroOC(conexao, e); },
        [&] { return CodFornecExit2(conexao, e, true); },
        [&] { return FConfereCabecalhoGravado(conexao, e); },
        [&] { return CodEmpresaExit2(conexao, e); },
        [&] { return Dt_EmissaoExit2(e, hoje); },
        [&] { return Dt_EntradaExit2(e, hoje); },
        [&] { return TotalNfExit2(e, total, true); },
        [&] { return DescPercExit2(e); },
        [&] { return FValidaValoresFrete(e); },
        [&] { return CodTransptExit2(conexao, e); },
        [&] { return VencFreteConhExit2(e, vencBranco, hoje); },
        [&] { return TotalNfConhecExit2(e); },
        [&] { return FreteConhecExit2(e); },
        [&] { return FValidaAliqIcmConhec(e); },
        [&] { return SitFreteConhecExit2(e); },
        [&] { return NumeroConhecExit2(conexao, e); },
        [&] { return NOPConhExit2(conexao, e); },
        [&] { return CodProjExit2(conexao, e); },
        [&] { return FPodeExcluirSeriesNF(conexao, e); },
        [&] { return CentroCustoExit2(conexao, e); },
        [&] { return ContaCxaExit2(conexao, e); },
        [&] { return Dt_ConhecFreteExit2(e, hoje); },
        [&] { return PlacaVeiculoExit2(e, placaObrigatoria); },
        [&] { return CodEmpresaExit2(conexao, e); },
        [&] { return TipoDoctoExit2(conexao, e); },
        [&] { return ModeloNFExit2(conexao, e); },
        [&] { return FValidaSTCabecalho(conexao, e); },
        [&] { return FValidaPeriodoCaixa(conexao, e); },
        [&] { return FValidaConhecimento(e, vencBranco); },
        [&] { return FValidaContaTransportadora(conexao, e); },
        [&] { return FValidaLotesBaixados(conexao, e); },
    };
    // A check's warnings ride on the answer, accepted or refused.
    std::vector<shell::Aviso> avisos;
    for (const auto &passo : cadeia) {
        shell::Recusa r = passo();
        avisos.insert(avisos.end(), r.avisos.begin(), r.avisos.end());
        if (r) {
            r.avisos = std::move(avisos);
            return r;
        }
    }
    if (!e.preenchido(QStringLiteral("HistPagar")))
        e.defineTexto(QStringLiteral("HistPagar"),
                      FTextoHistoricoPagar(e.texto(QStringLiteral("NumeroNf")),
                                           e.texto(QStringLiteral("Dt_Emissao")),
                                           e.texto(QStringLiteral("MostraFornec"))));
    shell::Recusa aceita;
    aceita.avisos = std::move(avisos);
    return aceita;
}

shell::Recusa FValidaExclusaoEntrada(db::Conexao &conexao, EntradaProdutos &e)
{
    if (shell::Recusa r = FPodeExcluirSeriesNF(conexao, e))
        return r;
    return FValidaLotesBaixados(conexao, e);
}

} // namespace compras
