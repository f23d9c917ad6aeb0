#include "purchases/entrada/Cabecalho.h"

#include "purchases/entrada/MensagensCompras.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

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
    for (const char *nome : {"CCFOP", "CCFOP2"}) {
        const QString t = e.campo(QString::fromLatin1(nome)).texto;
        for (const QString &cfop : {t.mid(0, 4).trimmed(), t.mid(5, 4).trimmed()}) {
            if (cfop.isEmpty() || cfop.startsWith(QLatin1Char('8')) || cfop.startsWith(QLatin1Char('9')))
                continue;
            const QChar c = cfop.at(0);
            const bool aceito =
                dentro ? c == QLatin1Char('1') : (c == QLatin1Char('2') || c == QLatin1Char('3'));
            if (!aceito) {
                const QString foco = habilitado(e, "CCFOP") ? QStringLiteral("CCFOP") : QString();
                return recusaCabecalho(e, tr(dentro ? kMsgCfopDentroEstado : kMsgCfopForaEstado), foco);
            }
        }
    }
    return {};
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

} // namespace compras
