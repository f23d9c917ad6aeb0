#include "FinanciamentoEncerramento.h"

#include "pdv/CaixaPdv.h"
#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/encerramento/RegistroEncerramento.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

#define Q QStringLiteral

Decimal cem()
{
    return Decimal::doTexto(u"100");
}
Decimal um()
{
    return Decimal::doTexto(u"1");
}

bool sim(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(c, tabela, coluna).trimmed().toUpper() == u"S";
}

FinanceiraCadastrada financeira(const db::Linha &l)
{
    FinanceiraCadastrada f;
    f.codigo = l.texto(u"CODFINANCEIRA").trimmed();
    f.descricao = l.texto(u"DESCRICAO").trimmed();
    f.codCliente = l.texto(u"CODCLIENTE").trimmed();
    f.contaCxFinanc = l.texto(u"CONTACXFINANC").trimmed();
    f.codPrazo = l.texto(u"CODPRAZO").trimmed();
    f.codEmpresaCxa = l.texto(u"CODEMPRESACXA").trimmed();
    f.codEmpresaRec = l.texto(u"CODEMPRESAREC").trimmed();
    f.geraCxa = l.texto(u"GERACXA").trimmed().toUpper() == u"S";
    f.geraRec = l.texto(u"GERAREC").trimmed().toUpper() == u"S";
    f.diasCompensacao = int(l.inteiro(u"DIASCOMPENSACAO"));
    return f;
}

Decimal maximo0(const Decimal &v)
{
    return v < Decimal() ? Decimal() : v;
}

QString retencaoNegativa()
{
    return Q("O valor da retenção não pode ser negativo. Informe um valor válido!");
}

QString ou(const QString &valor, const QString &padrao)
{
    return valor.trimmed().isEmpty() ? padrao : valor;
}

} // namespace

int FDiasCoeficiente(int indice)
{
    return -15 + 5 * indice;
}

QString FColunaCoeficiente(int indice)
{
    const int dias = FDiasCoeficiente(indice);
    if (dias < 0)
        return Q("COEFICIENTEMENOS%1").arg(-dias);
    if (dias == 0)
        return Q("COEFICIENTE00");
    return Q("COEFICIENTEMAIS%1").arg(dias);
}

QString FItemCoeficiente(int indice)
{
    const int dias = FDiasCoeficiente(indice);
    if (dias == 0)
        return Q("( 00 Dias):");
    return Q("(") + (dias < 0 ? Q("-") : Q("+")) + QString::number(std::abs(dias)) + Q(" Dias):");
}

int FIndiceCoeficiente(const QString &coluna)
{
    for (int i = 0; i < kCoeficientes; ++i)
        if (coluna.trimmed().compare(FColunaCoeficiente(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString FCodFormaPgto(int formaPgto)
{
    return formaPgto == 0 ? Q("01") : formaPgto == 1 ? Q("02") : Q("03");
}

QString FDescFormaPgto(int formaPgto)
{
    return formaPgto == 0 ? Q("Carnet") : formaPgto == 1 ? Q("Cheque_Pre_Datado") : Q("Cartao");
}

int FFormaPgtoDaDescricao(const QString &descricao)
{
    const QString d = descricao.trimmed();
    return d == u"Cheque_Pre_Datado" ? 1 : d == u"Cartao" ? 2 : 0;
}

int FPaginaCoeficiente(int indice)
{
    return indice < kCoeficientesGrupoX ? 0 : indice < kCoeficientesGrupoX + kCoeficientesGrupoY ? 1 : 2;
}

int FPrimeiroCoeficiente(int pagina)
{
    return pagina <= 0 ? 0 : pagina == 1 ? kCoeficientesGrupoX : kCoeficientesGrupoX + kCoeficientesGrupoY;
}

std::optional<FinanceiraCadastrada> FLocalizaFinanceira(db::Conexao &conexao, const QString &codigo)
{
    const db::Resultado r = conexao.consultar(Q("SELECT * FROM FINANCEIRA WHERE CODFINANCEIRA = :C"),
                                              {{Q("C"), codigo.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    return financeira(r.primeira());
}

std::vector<FinanceiraCadastrada> FFinanceiras(db::Conexao &conexao)
{
    std::vector<FinanceiraCadastrada> v;
    for (const db::Linha &l :
         conexao.consultar(Q("SELECT * FROM FINANCEIRA ORDER BY DESCRICAO, CODFINANCEIRA")))
        v.push_back(financeira(l));
    return v;
}

std::optional<PlanoFinanciamento> FLocalizaPlano(db::Conexao &conexao, const QString &codFinanceira,
                                                 const QString &codFormaPgto, const QString &codPlano)
{
    const db::Resultado r =
        cadastros::FAbrePlanoFinanciamento(conexao, codFinanceira, codFormaPgto, codPlano);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    PlanoFinanciamento p;
    p.codFinanceira = l.texto(u"CODFINANCEIRA").trimmed();
    p.codFormaPgto = l.texto(u"CODFORMAPGTO").trimmed();
    p.codPlano = l.texto(u"CODPLANO").trimmed();
    p.numParc = int(l.inteiro(u"NUMPARC"));
    p.entrada = l.texto(u"ENTRADA").trimmed().toUpper() == u"S";
    p.tac = l.decimal(u"TAC");
    p.tacLoja = l.decimal(u"TACLOJA");
    p.taxaRetencao = l.decimal(u"TAXARETENCAO");
    p.retencaoLimite = l.decimal(u"RETENCAOLIMITEALEMMAXIMO");
    p.taxaAM = l.decimal(u"TAXAAM");
    p.taxaCobrada = l.decimal(u"TAXACOBRADA");
    for (int i = 0; i < kCoeficientes; ++i)
        p.coeficientes[std::size_t(i)] = l.decimal(FColunaCoeficiente(i));
    return p;
}

shell::Recusa FValidaPlano(const PlanoFinanciamento &plano)
{
    if (plano.numParc <= 0)
        return shell::Recusa::de(Q("O plano %1 não tem número de parcelas definido.").arg(plano.codPlano),
                                 Q("CodPlano"));
    return {};
}

Decimal FValorPresente(const Decimal &taxa, int n, const Decimal &parcela)
{
    if (n <= 0)
        return {};
    if (taxa == Decimal())
        return (parcela * Decimal::doTexto(QString::number(n))).arredondado(2);
    const Decimal r = taxa.dividido(cem(), 12);
    Decimal fator = um();
    for (int i = 0; i < n; ++i)
        fator = (fator * (um() + r)).arredondado(12);
    const Decimal descontado = um() - um().dividido(fator, 12);
    return (parcela * descontado).dividido(r, 6).arredondado(2);
}

Decimal FRetencaoTaxaPlano(const PlanoFinanciamento &plano, const Decimal &vlrFinanciar)
{
    return shell::FTruncaDecimais(2, plano.taxaRetencao.dividido(cem(), 12) * vlrFinanciar);
}

Decimal FRetencaoCoeficiente(const PlanoFinanciamento &plano, const Decimal &coeficiente,
                             const Decimal &vlrFinanciar, const Decimal &tac, const Decimal &tacLoja)
{
    const Decimal base = vlrFinanciar + tac + tacLoja;
    const Decimal pagamentos = coeficiente * Decimal::doTexto(QString::number(plano.numParc));
    Decimal percentual = plano.taxaRetencao.abs();
    if (base != Decimal() && pagamentos != Decimal()) {
        percentual = cem() * (um() - um().dividido(pagamentos, 12));
        if (plano.retencaoLimite.abs() < percentual)
            percentual = plano.taxaRetencao.abs();
    }
    return shell::FTruncaDecimais(2, (base * percentual).dividido(cem(), 12));
}

CalculoFinanciamento FCalculaFinanciamento(const PlanoFinanciamento &plano, const Decimal &coeficiente,
                                           const Decimal &vlrFinanciar, const Decimal &tac,
                                           const Decimal &tacLoja, const Decimal &seguro,
                                           bool retencaoLimiteAlemMaximo,
                                           const std::optional<Decimal> &retencaoDigitada)
{
    CalculoFinanciamento c;
    c.totalFinanc = vlrFinanciar + tac + tacLoja + seguro;
    if (retencaoLimiteAlemMaximo) {
        c.retencao = retencaoDigitada ? *retencaoDigitada
                                      : FRetencaoCoeficiente(plano, coeficiente, vlrFinanciar, tac, tacLoja);
        c.mensalidade = ((vlrFinanciar + tacLoja + tac - c.retencao) * coeficiente).arredondado(2);
    } else {
        c.retencao = retencaoDigitada ? *retencaoDigitada : FRetencaoTaxaPlano(plano, vlrFinanciar);
        c.mensalidade = (c.totalFinanc * coeficiente).arredondado(2);
    }
    c.entradaF = plano.entrada ? 1 : 0;
    c.numParc = plano.numParc - c.entradaF;
    c.numPrestacoes = plano.numParc;
    c.totalParc = c.mensalidade * Decimal::doTexto(QString::number(c.entradaF + c.numParc));
    return c;
}

bool FAlteraTaxaRetencao(db::Conexao &conexao)
{
    return shell::FParametroSim(conexao, "PARAPDV", "ALTERATAXARETENCAO", shell::LeituraSim::SoMaiuscula);
}

void PLimpaFinanciamento(AbaFinanciamento &t)
{
    const bool limite = t.retencaoLimiteAlemMaximo, altera = t.alteraTaxaRetencao;
    t = {};
    t.retencaoLimiteAlemMaximo = limite;
    t.alteraTaxaRetencao = altera;
}

shell::Recusa BtFinanciamentoClick(db::Conexao &conexao, EstadoEncerramento &e, AbaFinanciamento &t)
{
    if (e.ValorPago >= e.TotalVenda)
        return shell::Recusa::de(Q("Valor pago maior ou igual ao total da venda!"));
    t.retencaoLimiteAlemMaximo = sim(conexao, "PARAPDV", "RETENCAOLIMITEALEMMAXIMO");
    PLimpaFinanciamento(t);
    if (!e.FinanciamentoInformado) {
        t.vlrFinanciar = e.TotalVenda - e.ValorPago;
        return {};
    }
    const DadosFinanciamento &f = e.DadosFinanc;
    t.codFinanc = f.CodFinanceira;
    t.codPlano = f.CodPlano;
    t.formaPgto = f.FormaPgto;
    t.vlrFinanciar = f.VlrFinanciar;
    t.seguro = f.Seguro;
    t.comSeguro = f.Seguro != Decimal();
    t.retencao = f.Retencao;
    t.coeficiente = f.Coeficiente.isEmpty() ? kCoeficienteEmDia : FIndiceCoeficiente(f.Coeficiente);
    if (!t.codPlano.trimmed().isEmpty() && CodFinancExit2(conexao, t, false).aceita() &&
        AdicionaCoeficientes(conexao, t).aceita()) {
        // The retention accepted is shown again; typed, it stays as typed.
        t.retencao = f.Retencao;
        t.retencaoDigitada = t.alteraTaxaRetencao;
        PCalculaVlrFinanc(t, e);
    }
    return {};
}

shell::Recusa CodFinancExit2(db::Conexao &conexao, AbaFinanciamento &t, bool noOk)
{
    if (t.codFinanc.trimmed().isEmpty()) {
        t.financeira.reset();
        if (noOk)
            return shell::Recusa::de(Q("Código da financeira não pode ficar em branco!"), Q("CodFinanc"));
        return {};
    }
    t.codFinanc = shell::FZeroEsquerda(t.codFinanc.trimmed(), 2);
    t.financeira = FLocalizaFinanceira(conexao, t.codFinanc);
    if (!t.financeira) {
        t.codFinanc.clear();
        return shell::Recusa::de(Q("Código de financeira não cadastrado!"), Q("CodFinanc")).limpando();
    }
    return {};
}

shell::Recusa AdicionaCoeficientes(db::Conexao &conexao, AbaFinanciamento &t, bool esc)
{
    if (!t.codPlano.trimmed().isEmpty())
        t.codPlano = shell::FZeroEsquerda(t.codPlano.trimmed(), 4);
    t.plano = FLocalizaPlano(conexao, t.codFinanc, FCodFormaPgto(t.formaPgto), t.codPlano);
    if (!t.plano) {
        if (esc)
            return {};
        return shell::Recusa::de(Q("Plano não cadastrado para essa financeira."), Q("CodPlano"));
    }
    t.tac = t.plano->tac;
    t.tacLoja = t.plano->tacLoja;
    t.retencaoDigitada = false;
    return FValidaPlano(*t.plano);
}

Decimal FCoeficienteEscolhido(const AbaFinanciamento &t)
{
    if (!t.plano || t.coeficiente < 0 || t.coeficiente >= kCoeficientes)
        return {};
    return t.plano->coeficientes[std::size_t(t.coeficiente)];
}

void PCalculaVlrFinanc(AbaFinanciamento &t, EstadoEncerramento &e)
{
    const Decimal seguro = t.comSeguro ? t.seguro : Decimal();
    if (!t.plano) {
        t.calculo = {};
        t.calculo.totalFinanc = t.vlrFinanciar + t.tac + t.tacLoja + seguro;
        return;
    }
    const bool digitada = t.alteraTaxaRetencao && t.retencaoDigitada;
    t.calculo = FCalculaFinanciamento(*t.plano, FCoeficienteEscolhido(t), t.vlrFinanciar, t.tac, t.tacLoja,
                                      seguro, t.retencaoLimiteAlemMaximo,
                                      digitada ? std::optional<Decimal>(t.retencao) : std::nullopt);
    t.retencao = t.calculo.retencao;
    e.NumPrestacoes = t.calculo.numPrestacoes;
    e.MensalidadeCalculada = t.calculo.mensalidade;
}

void PRecalculaFinanciamento(AbaFinanciamento &t, EstadoEncerramento &e)
{
    t.retencaoDigitada = false;
    PCalculaVlrFinanc(t, e);
}

shell::Recusa RetencaoExit(AbaFinanciamento &t, EstadoEncerramento &e)
{
    if (!t.alteraTaxaRetencao) {
        PRecalculaFinanciamento(t, e);
        return {};
    }
    if (t.retencao < Decimal()) {
        PRecalculaFinanciamento(t, e);
        return shell::Recusa::de(retencaoNegativa(), Q("Retencao"), shell::TipoMensagem::Informacao);
    }
    t.retencaoDigitada = true;
    PCalculaVlrFinanc(t, e);
    return {};
}

void PSelecionaPrimeiroCoeficiente(AbaFinanciamento &t, EstadoEncerramento &e, int pagina)
{
    t.coeficiente = FPrimeiroCoeficiente(pagina);
    PRecalculaFinanciamento(t, e);
}

bool PVerificaCoeficiente(AbaFinanciamento &t, EstadoEncerramento &e, int pagina)
{
    if (t.coeficiente >= 0 && FPaginaCoeficiente(t.coeficiente) == pagina)
        return false;
    PSelecionaPrimeiroCoeficiente(t, e, pagina);
    return true;
}

shell::Recusa VlrSeguroExit(AbaFinanciamento &t)
{
    if (t.seguro < Decimal()) {
        t.seguro = {};
        return shell::Recusa::de(Q("O valor do seguro não pode ser negativo. Informe um valor válido!"),
                                 Q("VlrSeguro"), shell::TipoMensagem::Informacao)
            .limpando();
    }
    return {};
}

shell::Recusa FValidaValorFinanciar(AbaFinanciamento &t, const Decimal &totalRestante)
{
    if (t.vlrFinanciar > totalRestante) {
        t.vlrFinanciar = totalRestante;
        return shell::Recusa::de(Q("Valor a financiar não pode ser maior que o valor restante (") +
                                     shell::formataMascara(Q("###,###,##0.00"), totalRestante) + Q(")."),
                                 Q("VlrFinanciar"));
    }
    return {};
}

shell::Recusa BtOkFinancClick(db::Conexao &conexao, const shell::Sessao &sessao, EstadoEncerramento &e,
                              AbaFinanciamento &t)
{
    if (t.vlrFinanciar <= Decimal()) {
        t.vlrFinanciar = {};
        return shell::Recusa::de(Q("Valor a financiar não pode ser menor ou igual a 0"), Q("VlrFinanciar"));
    }
    if (shell::Recusa r = CodFinancExit2(conexao, t, true))
        return r;
    // A plan found again keeps the retention the clerk typed.
    const bool digitada = t.retencaoDigitada;
    if (shell::Recusa r = AdicionaCoeficientes(conexao, t))
        return r;
    t.retencaoDigitada = digitada;
    if (t.alteraTaxaRetencao && digitada && t.retencao < Decimal())
        return shell::Recusa::de(retencaoNegativa(), Q("Retencao"), shell::TipoMensagem::Informacao);
    // What is open here counts the financing already accepted as unpaid.
    const Decimal anterior = e.FinanciamentoInformado ? e.DadosFinanc.VlrFinanciar : Decimal();
    if (shell::Recusa r = FValidaValorFinanciar(t, maximo0(e.TotalVenda - e.ValorPago + anterior)))
        return r;
    PCalculaVlrFinanc(t, e);
    e.FinanciamentoInformado = true;
    e.ValorPago = e.ValorPago + t.vlrFinanciar - anterior;
    e.TotalRestante = maximo0(e.TotalVenda - e.ValorPago);
    const FinanceiraCadastrada &fin = *t.financeira;
    DadosFinanciamento f;
    f.GeraCxa = fin.geraCxa;
    f.GeraRec = fin.geraRec;
    f.Entrada = t.plano->entrada;
    f.CodFinanceira = t.codFinanc.left(2);
    f.CodPlano = t.codPlano.left(4);
    f.FormaPgto = t.formaPgto;
    f.VlrFinanciar = t.vlrFinanciar;
    f.Tac = t.tac;
    f.TacLoja = t.tacLoja;
    f.Seguro = t.comSeguro ? t.seguro : Decimal();
    f.Retencao = t.retencao;
    f.NumParc = t.calculo.numParc;
    f.Mensalidade = t.calculo.mensalidade;
    f.DiasCompensacao = fin.diasCompensacao;
    f.CodEmpresaCxa = ou(fin.codEmpresaCxa, sessao.CodEmpresaAtual);
    f.CodEmpresaRec = ou(fin.codEmpresaRec, sessao.CodEmpresaAtual);
    f.Coeficiente = t.coeficiente >= 0 ? FColunaCoeficiente(t.coeficiente) : QString();
    e.DadosFinanc = f;
    return {};
}

void BtCancelFinancClick(AbaFinanciamento &t)
{
    t.vlrFinanciar = {};
}

CargaFinanciamento FCarregaFinanciamentoOrcamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                                  EstadoEncerramento &e, const QString &codEmpresa,
                                                  const QString &codOrc, const Decimal &totalOrcamento)
{
    CargaFinanciamento carga;
    const db::Resultado r = conexao.consultar(Q("SELECT * FROM FINANCIAMENTO WHERE CODEMPRESA = :PCodEmpresa "
                                                "AND TIPOVENDA = :PTipoVenda AND CODVENDA = :PCodVenda"),
                                              {{Q("PCodEmpresa"), codEmpresa},
                                               {Q("PTipoVenda"), Q("99")},
                                               {Q("PCodVenda"), shell::FZeroEsquerda(codOrc.trimmed(), 8)}});
    if (r.vazio())
        return carga;
    const db::Linha &l = r.primeira();
    const int forma = FFormaPgtoDaDescricao(l.texto(u"DESCFORMAPGTO"));
    const auto fin = FLocalizaFinanceira(conexao, l.texto(u"CODFINANCEIRA"));
    if (!fin) {
        static_cast<shell::Recusa &>(carga) = shell::Recusa::de(Q("Código de financeira não cadastrado!"));
        return carga;
    }
    const auto plano = FLocalizaPlano(conexao, fin->codigo, FCodFormaPgto(forma), l.texto(u"CODPLANO"));
    if (!plano) {
        static_cast<shell::Recusa &>(carga) =
            shell::Recusa::de(Q("Plano não cadastrado para essa financeira."));
        return carga;
    }
    if (shell::Recusa v = FValidaPlano(*plano)) {
        static_cast<shell::Recusa &>(carga) = v;
        return carga;
    }
    e.FinanciamentoInformado = true;
    DadosFinanciamento f;
    f.GeraCxa = fin->geraCxa;
    f.GeraRec = fin->geraRec;
    f.Entrada = plano->entrada;
    f.CodFinanceira = fin->codigo;
    f.CodPlano = plano->codPlano;
    f.FormaPgto = forma;
    f.VlrFinanciar = totalOrcamento;
    f.Tac = plano->tac;
    f.TacLoja = plano->tacLoja;
    f.Seguro = l.decimal(u"SEGUROFINANCIAMENTO");
    f.NumParc = plano->numParc;
    f.Mensalidade = l.decimal(u"VALORMENSALIDADE");
    // The quote's own figures: nothing left by an earlier computation on this station.
    f.Retencao = l.decimal(u"VALORRETENCAO");
    f.DiasCompensacao = fin->diasCompensacao;
    f.CodEmpresaCxa = ou(fin->codEmpresaCxa, sessao.CodEmpresaAtual);
    f.CodEmpresaRec = ou(fin->codEmpresaRec, sessao.CodEmpresaAtual);
    e.DadosFinanc = f;
    e.NumPrestacoes = plano->numParc;
    e.MensalidadeCalculada = f.Mensalidade;
    e.ValorPago += totalOrcamento;
    e.TotalRestante = maximo0(e.TotalVenda - e.ValorPago);
    carga.carregado = true;
    return carga;
}

Decimal FValorFinanciamentoLiquido(const DadosFinanciamento &f, const PlanoFinanciamento &plano,
                                   int numPrestacoes, const Decimal &mensalidadeCalculada, bool spread,
                                   bool soEntrada)
{
    if (soEntrada)
        return f.Mensalidade;
    Decimal v = FValorPresente(plano.taxaCobrada, numPrestacoes - (f.Entrada ? 1 : 0), mensalidadeCalculada) -
                f.Tac - f.TacLoja - f.Retencao;
    if (spread && plano.taxaAM < plano.taxaCobrada)
        v = v + FValorPresente(plano.taxaAM, numPrestacoes, mensalidadeCalculada) -
            (f.VlrFinanciar + f.Tac + f.TacLoja);
    return v;
}

Decimal FValorFinanciamentoLiquido(db::Conexao &conexao, const EstadoEncerramento &e, bool soEntrada)
{
    if (!e.FinanciamentoInformado)
        return {};
    const DadosFinanciamento &f = e.DadosFinanc;
    const auto plano = FLocalizaPlano(conexao, f.CodFinanceira, FCodFormaPgto(f.FormaPgto), f.CodPlano);
    if (!plano)
        return soEntrada ? f.Mensalidade : Decimal();
    const bool spread = !shell::FValorParametro(conexao, "PARAFAT", "CONTACXASPREAD").trimmed().isEmpty();
    return FValorFinanciamentoLiquido(f, *plano, e.NumPrestacoes, e.MensalidadeCalculada, spread, soEntrada);
}

namespace {

QString novoNumOrd(db::Conexao &c)
{
    return shell::FZeroEsquerda(
        QString::number(c.preparar(Q("EXECUTE PROCEDURE PGERANUMORD")).executar().primeira().inteiro(u"NUM")),
        12);
}

void lancaCaixa(const ContextoPassoEncerramento &k, const QString &conta, const QDate &data,
                const Decimal &valor, const QString &numOrd, const QString &historico)
{
    db::Conexao &c = k.escopo.conexao();
    const DadosFinanciamento &f = k.pagamento.financiamento;
    shell::MovimentoCaixa m;
    m.codEmpresa = f.CodEmpresaCxa;
    m.codEmpresaDespesa = f.CodEmpresaCxa;
    m.dtMovimento = data.toString(Q("dd/MM/yyyy"));
    m.contaCx = conta;
    m.historico = historico;
    m.numOrd = numOrd;
    m.dc = Q("C");
    m.numDocOrig = kTipoPedidoPdv + k.chave.codPedido;
    m.lancAvulso = Q("N");
    m.valorMov = valor;
    m.simulado = Q("N");
    shell::PGravaMoviMen(c, k.sessao, m);
    if (FIntegraPdv(c, k.sessao))
        PIntegraLinha(c, Q("MOVIMEN"), shell::FAbreMoviMen(c, numOrd), numOrd);
}

// PGravaCxaFinanc: the down payment on the movement date, or the amount due from the finance company
// (with the rate spread) on the next day.
void PGravaCxaFinanc(const ContextoPassoEncerramento &k, const FinanceiraCadastrada &fin,
                     const PlanoFinanciamento &plano, bool entrada, const QString &numOrd)
{
    db::Conexao &c = k.escopo.conexao();
    const DadosFinanciamento &f = k.pagamento.financiamento;
    const QDate movimento = k.sessao.dataMovimento();
    const QString conta =
        ou(fin.contaCxFinanc, shell::FValorParametro(c, "PARAFAT", "CTACXAVDVISTA").trimmed());
    if (conta.isEmpty())
        throw shell::ErroNegocio(Q("Você optou por gerar caixa e nenhuma conta caixa foi informada nos "
                                   "parâmetros.\r(Movimentos -> Vendas -> PDV -> Configurações -> aba "
                                   "Pagamentos)"));
    const QDate data = entrada ? movimento : movimento.addDays(1);
    const auto oper = cadastros::FOperacaoCadastrada(c, k.pedido.pedido.cabecalho.codOper);
    if (!FDataNoPeriodoCaixa(c, f.CodEmpresaCxa, oper ? oper->intCxa.trimmed() : QString(), data))
        throw shell::ErroNegocio(Q("Esta operação gera caixa, mas a data do pedido está \rfora do período de "
                                   "lançamentos definido no sistema de caixa!\rCaso necessário mude a data "
                                   "em Caixa -> movimento -> período de lançamentos."));
    if (entrada) {
        lancaCaixa(k, conta, data, f.Mensalidade, numOrd, Q("Ref. Entrada Financ. PDV ") + k.chave.codPedido);
        return;
    }
    // The payments after the down payment, kept here: the count of the plan stays as it is.
    const int prestacoes = k.pagamento.numPrestacoes - (f.Entrada ? 1 : 0);
    const QString historico = Q("Ref. Financ. PDV ") + k.chave.codPedido;
    lancaCaixa(k, conta, data,
               FValorPresente(plano.taxaCobrada, prestacoes, k.pagamento.mensalidadeCalculada) - f.Tac -
                   f.TacLoja,
               numOrd, historico);
    const QString contaSpread = shell::FValorParametro(c, "PARAFAT", "CONTACXASPREAD").trimmed();
    if (contaSpread.isEmpty() || !(plano.taxaAM < plano.taxaCobrada))
        return;
    lancaCaixa(k, contaSpread, data,
               FValorPresente(plano.taxaAM, prestacoes, k.pagamento.mensalidadeCalculada) -
                   (f.VlrFinanciar + f.Tac + f.TacLoja),
               novoNumOrd(c), historico);
}

void PGravaRecFinanc(const ContextoPassoEncerramento &k, const FinanceiraCadastrada &fin)
{
    if (fin.codCliente.trimmed().isEmpty())
        throw shell::ErroNegocio(Q("Não é possível gerar contas a receber para financeira, pois a mesma está "
                                   "sem cliente definido."));
    const DocumentoReceber doc = PGeraReceber(k, {TipoReceber::Financiamento, {}, 0, {}});
    PIntegraContasReceber(k.escopo, k.sessao, doc);
}

} // namespace

db::Resultado FAbreFinanciamento(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoVenda,
                                 const QString &codVenda)
{
    return conexao.consultar(
        Q("SELECT * FROM FINANCIAMENTO WHERE (CODEMPRESA = :PCODEMPRESA) AND (CODVENDA = "
          ":PCODVENDA) AND (TIPOVENDA = :PTIPOVENDA)"),
        {{Q("PCODEMPRESA"), codEmpresa},
         {Q("PCODVENDA"), shell::FZeroEsquerda(codVenda.trimmed(), 8)},
         {Q("PTIPOVENDA"), tipoVenda}});
}

void PGravaFinanciamento(const ContextoPassoEncerramento &k)
{
    db::Conexao &c = k.escopo.conexao();
    const DadosFinanciamento &f = k.pagamento.financiamento;
    const QString empresa = k.chave.codEmpresa;
    const QString venda = shell::FZeroEsquerda(k.chave.codPedido, 8);
    const db::ListaParametros chave{
        {Q("PCODEMPRESA"), empresa}, {Q("PCODVENDA"), venda}, {Q("PTIPOVENDA"), kTipoPedidoPdv}};
    const QString onde = Q("WHERE (CODEMPRESA = :PCODEMPRESA) AND (CODVENDA = :PCODVENDA) AND (TIPOVENDA = "
                           ":PTIPOVENDA)");
    if (!FAbreFinanciamento(c, empresa, kTipoPedidoPdv, venda).vazio()) {
        if (!k.pergunta(kPerguntaSubstituiFinanciamento))
            throw shell::ErroNegocio(kFinanciamentoNaoGerado);
        c.executar(Q("DELETE FROM FINANCIAMENTO ") + onde, chave);
    }
    const auto fin = FLocalizaFinanceira(c, f.CodFinanceira);
    if (!fin)
        throw shell::ErroNegocio(Q("Código de financeira não cadastrado!"));
    const auto plano = FLocalizaPlano(c, f.CodFinanceira, FCodFormaPgto(f.FormaPgto), f.CodPlano);
    if (!plano)
        throw shell::ErroNegocio(Q("Plano não cadastrado para essa financeira."));
    const QDate movimento = k.sessao.dataMovimento();
    c.executar(
        Q("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, CODPLANO, "
          "VALORFINANCIADO, VALORENTRADA, VALORMENSALIDADE, DATAFINANCIAMENTO, DATAENTRADA, "
          "SEGUROFINANCIAMENTO, DESCFORMAPGTO, NUMPRESTACOES, VALORRETENCAO, VALORRECEBER, TAC, "
          "TACLOJA) VALUES (:PCODEMPRESA, :PCODVENDA, :PTIPOVENDA, :F, :P, :VF, :VE, :VM, :DF, :DE, :S, "
          ":FP, :N, :VR, :VRC, :T, :TL)"),
        {{Q("PCODEMPRESA"), empresa},
         {Q("PCODVENDA"), venda},
         {Q("PTIPOVENDA"), kTipoPedidoPdv},
         {Q("F"), f.CodFinanceira},
         {Q("P"), f.CodPlano},
         {Q("VF"), f.VlrFinanciar + f.Tac + f.TacLoja + f.Seguro},
         {Q("VE"), f.Entrada ? f.Mensalidade : Decimal()},
         {Q("VM"), f.Mensalidade},
         {Q("DF"), movimento},
         {Q("DE"), movimento},
         {Q("S"), f.Seguro},
         {Q("FP"), FDescFormaPgto(f.FormaPgto)},
         {Q("N"), std::int64_t(k.pagamento.numPrestacoes)},
         {Q("VR"), f.Retencao},
         {Q("VRC"), f.TacLoja + f.VlrFinanciar - f.Retencao},
         {Q("T"), f.Tac},
         {Q("TL"), f.TacLoja}});
    if (FIntegraPdv(c, k.sessao))
        PIntegraLinha(c, Q("FINANCIAMENTO"), FAbreFinanciamento(c, empresa, kTipoPedidoPdv, venda),
                      QStringList{empresa, venda, kTipoPedidoPdv}.join(u';'));
    if (f.GeraCxa && f.Entrada)
        PGravaCxaFinanc(k, *fin, *plano, true, novoNumOrd(c));
    const QString numOrd = novoNumOrd(c);
    if (f.GeraCxa)
        PGravaCxaFinanc(k, *fin, *plano, false, numOrd);
    if (f.GeraRec)
        PGravaRecFinanc(k, *fin);
}

void registraFinanciamento(ServicoEncerramento &servico)
{
    servico.registraPasso(PassoEncerramento::Financiamento, PGravaFinanciamento);
}

#undef Q

} // namespace pdv
