#include "CondicaoPagamentoDAO.h"

#include "orders/Pedidos.h"
#include "shell/db/ConsultaUmaVez.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/TitulosReceber.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDateTime>
#include <QTime>

namespace cadastros {

namespace {

Decimal R2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

QString coluna(const db::Resultado &r, const char *nome)
{
    if (!r.colunas() || r.colunas()->indice(QString::fromLatin1(nome)) < 0 || r.vazio())
        return {};
    return r.primeira().texto(QString::fromLatin1(nome)).trimmed();
}

bool temColuna(const db::Resultado &r, const char *nome)
{
    return r.colunas() && r.colunas()->indice(QString::fromLatin1(nome)) >= 0;
}

QString dataHora(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toString(QStringLiteral("ddMMyyyyhhmm"));
}

db::Valor data(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

} // namespace

Decimal TCondicaoPagamento::FTotalAVista() const
{
    Decimal t;
    for (const TParcelas &p : m_parcelas)
        if (p.Dt_Vencimento == m_dtEmissao)
            t += p.Valor;
    return t;
}

Decimal TCondicaoPagamento::FTotalAPrazo() const
{
    Decimal t;
    for (const TParcelas &p : m_parcelas)
        if (p.Dt_Vencimento != m_dtEmissao)
            t += p.Valor;
    return t;
}

// ---------------------------------------------------------------- dates and codes

QDate TCondicaoPagamentoDAO::FVencimentoNoDia(int dia, int dias, const QDate &data)
{
    const QDate x = data.addDays(dias);
    QDate mes = QDate(x.year(), x.month(), 1);
    if (x.day() >= dia)
        mes = mes.addMonths(1);
    int d = dia;
    while (d > 1 && !QDate::isValid(mes.year(), mes.month(), d))
        --d;
    return QDate(mes.year(), mes.month(), d);
}

QString TCondicaoPagamentoDAO::FLetraSequencia(int numero)
{
    return shell::FLetraParcela(numero);
}

QString TCondicaoPagamentoDAO::FMontaCodDocto(const TCondicaoPagamento &c, int numero) const
{
    const QString letras = QLatin1Char('-') + FLetraSequencia(numero);
    if (!m_tipo56)
        return c.CodDocto() + letras;
    QString s = (c.TipoVinculo() == VinculoCartaoPrazos && numero > 1 ? QString::number(numero) : QString()) +
                c.CodDocto();
    if (c.CodEmpresa2() != c.CodEmpresa())
        s = c.CodEmpresa2() + QLatin1Char('/') + s;
    return s + letras;
}

// ---------------------------------------------------------------- reading

void TCondicaoPagamentoDAO::PReinicia()
{
    m_geraRec = m_geraPagar = true;
    m_cartCartao.clear();
    m_tpDocPdvCart.clear();
    m_liquidarRec.clear();
    m_liquidarPagar.clear();
    m_opEntDocRec.clear();
    m_opEntDocPagar.clear();
    m_usarLog = m_habilitaIntegCondPag = false;
    m_prazo = Prazo{};
    m_diasPrazo = 0;
    m_percentual = Decimal();
    m_percDescCartao = Decimal();
    m_diasCompensacaoCartao = m_diaVencimentoCartao = 0;
    m_diasCompensacaoFinanc = m_numParcFinanc = m_diasFinanc = 0;
    m_entradaFinanc = false;
    m_numDocOrig.clear();
    m_letraVinculo.clear();
    m_taxaRetencao = Decimal();
    m_tipo56 = false;
}

void TCondicaoPagamentoDAO::PLeOperacao(const QString &codOper)
{
    if (codOper.trimmed().isEmpty())
        return;
    const db::Resultado r = shell::FConsultaUmaVez(
        m_conexao, QStringLiteral("SELECT GERAREC, GERAPAGAR FROM CDOPERC WHERE CODOPER = :CODOPER"),
        {{QStringLiteral("CODOPER"), codOper}});
    m_geraRec = coluna(r, "GERAREC") == QLatin1String("S");
    m_geraPagar = coluna(r, "GERAPAGAR") == QLatin1String("S");
}

void TCondicaoPagamentoDAO::PLeCadastros(const QString &codOper, const QString &codPrazo)
{
    PLeOperacao(codOper);
    if (!codPrazo.trimmed().isEmpty())
        PLePrazo(codPrazo);
}

void TCondicaoPagamentoDAO::PLeParametros(bool receber)
{
    if (receber) {
        // A sale's receivables are written under its stock and counter locks: the settings come
        // from the closing's read-once memory when there is one.
        const shell::ParametrosLidosUmaVez lidos(m_conexao, {"PARAFAT", "PARACAD", "PARAREC"});
        m_cartCartao = shell::FValorParametro(m_conexao, "PARAFAT", "CARTCARTAO");
        m_tpDocPdvCart = shell::FValorParametro(m_conexao, "PARAFAT", "TPDOCPDVCART");
        const QString rec = shell::FValorParametro(m_conexao, "PARACAD", "LIQUIDARDOCAVISTAREC");
        m_liquidarRec = (rec == QLatin1String("S") || rec == QLatin1String("N") || rec == QLatin1String("2"))
                            ? rec
                            : QStringLiteral("S");
        m_usarLog = shell::FValorParametro(m_conexao, "PARACAD", "USARLOG") == QLatin1String("S");
        m_habilitaIntegCondPag =
            shell::FValorParametro(m_conexao, "PARACAD", "HABILITACAMPOSINTEGCONDPAG") == QLatin1String("S");
        m_opEntDocRec = shell::FValorParametro(m_conexao, "PARAREC", "OPENTDOCREC");
        return;
    }
    const db::Resultado cad = m_conexao.consultar(QStringLiteral("SELECT * FROM PARACAD"));
    const QString rec = coluna(cad, "LIQUIDARDOCAVISTAREC");
    m_liquidarRec = (rec == QLatin1String("S") || rec == QLatin1String("N") || rec == QLatin1String("2"))
                        ? rec
                        : QStringLiteral("S");
    m_liquidarPagar = (!temColuna(cad, "LIQUIDARDOCAVISTAPAGAR") ||
                       coluna(cad, "LIQUIDARDOCAVISTAPAGAR") == QLatin1String("S"))
                          ? QStringLiteral("S")
                          : QStringLiteral("N");
    m_usarLog = coluna(cad, "USARLOG") == QLatin1String("S");
    m_habilitaIntegCondPag = coluna(cad, "HABILITACAMPOSINTEGCONDPAG") == QLatin1String("S");
    // The column must exist: its absence is an error of the installation, not a default.
    const db::Resultado par = m_conexao.consultar(QStringLiteral("SELECT OPENTDOCPAGAR FROM PARAPAG"));
    m_opEntDocPagar = coluna(par, "OPENTDOCPAGAR");
}

void TCondicaoPagamentoDAO::PLePrazo(const QString &codPrazo)
{
    if (codPrazo.trimmed().isEmpty())
        return;
    const db::Resultado r = shell::FConsultaUmaVez(
        m_conexao,
        QStringLiteral("SELECT CODFORMA, VENCERNODIA, CARENCIA, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3, PRAZO4, "
                       "PRAZO5, PRAZO6, PRAZO7, PERCENT1, PERCENT2, PERCENT3, PERCENT4, PERCENT5, PERCENT6, "
                       "PERCENT7, TIPOVENDA, TIPOINTEGRACAO, DIASCOMPENSACAO FROM CONDPAG "
                       "WHERE CODPRAZO = :CODPRAZO"),
        {{QStringLiteral("CODPRAZO"), codPrazo}});
    m_prazo = Prazo{};
    m_prazo.encontrado = !r.vazio();
    if (!m_prazo.encontrado)
        return;
    const db::Linha &l = r.primeira();
    m_prazo.codForma = l.texto(u"CODFORMA").trimmed();
    m_prazo.vencerNoDia = int(l.inteiro(u"VENCERNODIA"));
    m_prazo.carencia = int(l.inteiro(u"CARENCIA"));
    m_prazo.numParcelas = int(l.inteiro(u"NUMPARCELAS"));
    for (int k = 0; k < 7; ++k) {
        m_prazo.prazo[std::size_t(k)] = int(l.inteiro(QStringLiteral("PRAZO%1").arg(k + 1)));
        m_prazo.percent[std::size_t(k)] = l.decimal(QStringLiteral("PERCENT%1").arg(k + 1));
    }
    m_prazo.tipoVenda = l.nulo(u"TIPOVENDA") ? -1 : int(l.inteiro(u"TIPOVENDA"));
    m_prazo.tipoIntegracao = l.nulo(u"TIPOINTEGRACAO") ? -1 : int(l.inteiro(u"TIPOINTEGRACAO"));
    m_prazo.diasCompensacao = int(l.inteiro(u"DIASCOMPENSACAO"));
    m_diasPrazo = 0;
    m_percentual = Decimal();
}

// ---------------------------------------------------------------- instalments

int TCondicaoPagamentoDAO::FQuantidadeParcelas() const
{
    if (m_prazo.numParcelas > 0)
        return m_prazo.numParcelas;
    for (int n = 7; n >= 2; --n)
        if (m_prazo.prazo[std::size_t(n - 1)] != 0)
            return n;
    return 1;
}

bool TCondicaoPagamentoDAO::FPrimeiraParcelaAVista() const
{
    // Instalment 1 of a term is due on the issue date only for a list of offsets starting at 0.
    return m_prazo.vencerNoDia == 0 && m_prazo.numParcelas <= 0 && m_prazo.prazo[0] == 0;
}

void TCondicaoPagamentoDAO::PCalculaPrazo(int numero)
{
    if (m_prazo.numParcelas > 0) {
        m_diasPrazo = (numero == 1 && m_prazo.vencerNoDia > 0) ? 0 : m_diasPrazo + 30;
        m_percentual = Decimal();
    } else if (numero <= 7) {
        m_diasPrazo = m_prazo.prazo[std::size_t(numero - 1)];
        m_percentual = m_prazo.percent[std::size_t(numero - 1)];
    } else {
        m_diasPrazo = 0;
        m_percentual = Decimal();
    }
}

void TCondicaoPagamentoDAO::PCalculaPrazoVinculo(int numero)
{
    if (m_prazo.tipoIntegracao == 4 || (numero == 1 && m_entradaFinanc))
        m_diasFinanc = 0;
    else
        m_diasFinanc += 30;
    m_percentual = Decimal();
}

void TCondicaoPagamentoDAO::PCalculaParcelasReceber(TCondicaoPagamento &c, int numeroInicial)
{
    c.PAtribuiValor(c.Valor() + c.ValorEntrada());
    PCalculaParcelas(c, numeroInicial);
}

void TCondicaoPagamentoDAO::PContaInformadas(const TCondicaoPagamento &c)
{
    m_informadas = c.Parcelas().Count();
    m_somaInformadas = Decimal();
    for (const TParcelas &p : c.Parcelas())
        m_somaInformadas += p.Valor;
}

void TCondicaoPagamentoDAO::PCalculaParcelas(TCondicaoPagamento &c, int numeroInicial, bool descontoNaDivisao)
{
    const bool financeira = c.TipoVinculo() == VinculoFinanceira;
    const bool integFinanc = m_habilitaIntegCondPag && (m_prazo.tipoVenda == 2 || m_prazo.tipoVenda == 3);
    int q = FQuantidadeParcelas();
    if (financeira)
        q = (m_prazo.encontrado && m_prazo.tipoIntegracao != 4 && integFinanc) ? m_numParcFinanc : 1;
    // Only what the caller's instalments leave is split; their letters come first.
    Decimal base = c.Valor() - (descontoNaDivisao ? c.ValorDesc() : Decimal()) - m_somaInformadas;
    if (base < Decimal(0))
        base = Decimal();
    numeroInicial += m_informadas;
    Decimal soma;
    QDate anterior;
    const int dia = m_prazo.vencerNoDia;
    // A month-end date pulled back (30/04 for day 31) must not give the same month again.
    const auto passo = [](const QDate &d, int diaUsado) { return d.day() < diaUsado ? d.addDays(1) : d; };
    for (int n = 1; n <= q; ++n) {
        TParcelas p;
        p.CodDocto = FMontaCodDocto(c, numeroInicial + n);
        if (financeira)
            PCalculaPrazoVinculo(n);
        else
            PCalculaPrazo(n);
        Decimal valor = m_percentual.zero() ? base / Decimal(q) : base * m_percentual / Decimal(100);
        p.TipoDocto = c.TipoDocto();
        if (c.TipoVinculo() == VinculoCartao) {
            // The administrator withholds its fee on every instalment, fixed-day terms included.
            p.ValorDesc = R2(valor * m_percDescCartao / Decimal(100));
            if (dia > 0) {
                p.Dt_Vencimento = n == 1
                                      ? FVencimentoNoDia(dia, m_prazo.carencia + m_diasPrazo, c.Dt_Emissao())
                                      : FVencimentoNoDia(dia, 0, passo(anterior, dia));
                anterior = p.Dt_Vencimento;
            } else if (m_diaVencimentoCartao > 0) {
                const int d = m_diaVencimentoCartao;
                p.Dt_Vencimento = n == 1 ? FVencimentoNoDia(d, m_diasPrazo, c.Dt_Emissao())
                                         : FVencimentoNoDia(d, 0, passo(anterior, d));
                anterior = p.Dt_Vencimento;
            } else if (m_diasCompensacaoCartao > 0) {
                p.Dt_Vencimento = c.Dt_Movimento().addDays(m_diasCompensacaoCartao + m_diasPrazo);
            } else {
                p.Dt_Vencimento = c.Dt_Emissao().addDays(m_diasPrazo);
            }
        } else if (financeira) {
            p.ValorDesc = R2(valor * m_taxaRetencao / Decimal(100));
            p.Dt_Vencimento = integFinanc ? c.Dt_Movimento().addDays(m_prazo.diasCompensacao + m_diasFinanc)
                                          : c.Dt_Movimento().addDays(m_diasCompensacaoFinanc);
        } else if (dia > 0) {
            p.Dt_Vencimento = n == 1 ? FVencimentoNoDia(dia, m_prazo.carencia + m_diasPrazo, c.Dt_Emissao())
                                     : FVencimentoNoDia(dia, 0, passo(anterior, dia));
            anterior = p.Dt_Vencimento;
        } else {
            p.Dt_Vencimento = c.Dt_Emissao().addDays(m_diasPrazo);
        }
        valor = R2(valor);
        soma += valor;
        if (n == q)
            valor += R2(base - soma); // the last one takes the rounding remainder
        p.Valor = valor;
        if (p.Valor > Decimal(0))
            c.Parcelas().Add(p);
    }
}

// ---------------------------------------------------------------- preparation

bool TCondicaoPagamentoDAO::FPreparaCondicao(TCondicaoPagamento &c, int numeroInicial)
{
    PReinicia();
    m_codEmpresa = c.CodEmpresa().left(2);
    m_usuario = c.Usuario();
    m_sistema = c.Sistema();
    m_dtMovimento = c.Dt_Movimento();
    PContaInformadas(c);
    m_valorVenda = c.Valor();
    PLeOperacao(c.CodOper());
    if (!m_geraRec || c.Valor() <= Decimal(0))
        return false;
    PLeParametros(true);
    m_numDocOrig = c.TipoPedido() + c.CodPedido();
    m_tipo56 = c.TipoPedido() == QLatin1String("56");

    const int tipo = c.TipoVinculo();
    if (tipo == VinculoCartao || tipo == VinculoCartaoPrazos) {
        m_letraVinculo = tipo == VinculoCartao ? QStringLiteral("A") : QStringLiteral("S");
        if (c.CodCart().isEmpty())
            c.PAtribuiCodCart(m_cartCartao);
        if (c.TipoDocto().isEmpty())
            c.PAtribuiTipoDocto(m_tpDocPdvCart);
        const db::Resultado r = m_conexao.consultar(
            QStringLiteral("SELECT CODCLIENTE, CODPRAZO, PERCDESC, DIASCOMPENSACAO, DIAVENCIMENTO "
                           "FROM CARTCON WHERE CODIGO = :CODIGO"),
            {{QStringLiteral("CODIGO"), c.CodVinculo()}});
        if (!r.vazio()) {
            const db::Linha &l = r.primeira();
            c.PAtribuiCodPrazo(l.texto(u"CODPRAZO").trimmed());
            c.PAtribuiCodCliente(l.texto(u"CODCLIENTE").trimmed());
            m_percDescCartao = l.decimal(u"PERCDESC");
            m_diasCompensacaoCartao = int(l.inteiro(u"DIASCOMPENSACAO"));
            m_diaVencimentoCartao = int(l.inteiro(u"DIAVENCIMENTO"));
        } else {
            c.PAtribuiCodPrazo(QString());
            c.PAtribuiCodCliente(QString());
        }
        m_taxaRetencao = m_percDescCartao;
        if (c.FSemCodPrazo())
            PCalculaParcelas(c, 0);
    } else if (tipo == VinculoFinanceira) {
        m_letraVinculo = QStringLiteral("F");
        c.PAtribuiTipoDocto(QStringLiteral("FI"));
        const db::Resultado r = m_conexao.consultar(
            QStringLiteral(
                "SELECT FINANCEIRA.CODCLIENTE, FINANCEIRA.CONTACXFINANC, FINANCEIRA.DIASCOMPENSACAO, "
                "FINANCEIRA.CODPRAZO, FINANCEIRA.GERAREC, FINANCEIRA.CODEMPRESAREC, "
                "COALESCE(PLANOSFINANC.TAXARETENCAO, 0) AS TAXARETENCAO, PLANOSFINANC.NUMPARC, "
                "PLANOSFINANC.ENTRADA FROM FINANCEIRA LEFT JOIN PLANOSFINANC ON "
                "(PLANOSFINANC.CODFINANCEIRA = FINANCEIRA.CODFINANCEIRA AND "
                "PLANOSFINANC.CODFORMAPGTO = :CODFORMAPGTO AND PLANOSFINANC.CODPLANO = :CODPLANO) "
                "WHERE FINANCEIRA.CODFINANCEIRA = :CODFINANCEIRA"),
            {{QStringLiteral("CODFORMAPGTO"), c.CodFormaVinculo()},
             {QStringLiteral("CODPLANO"), c.CodPlanoVinculo()},
             {QStringLiteral("CODFINANCEIRA"), c.CodVinculo()}});
        if (r.vazio() || r.primeira().texto(u"GERAREC").trimmed() != QLatin1String("S"))
            return false;
        const db::Linha &l = r.primeira();
        c.PAtribuiCodPrazo(l.texto(u"CODPRAZO").trimmed());
        c.PAtribuiCodCliente(l.texto(u"CODCLIENTE").trimmed());
        if (!l.texto(u"CODEMPRESAREC").trimmed().isEmpty())
            c.PAtribuiCodEmpresa(l.texto(u"CODEMPRESAREC").trimmed());
        if (c.ContaCxa().isEmpty())
            c.PAtribuiContaCxa(l.texto(u"CONTACXFINANC").trimmed());
        m_diasCompensacaoFinanc = int(l.inteiro(u"DIASCOMPENSACAO"));
        m_numParcFinanc = int(l.inteiro(u"NUMPARC"));
        m_entradaFinanc = l.texto(u"ENTRADA").trimmed() == QLatin1String("S");
        m_taxaRetencao = l.decimal(u"TAXARETENCAO");
        if (c.FSemCodPrazo())
            PCalculaParcelas(c, 0);
    } else {
        m_letraVinculo = QStringLiteral("N");
    }

    if (c.TipoDocto().trimmed().isEmpty())
        c.PAtribuiTipoDocto(QStringLiteral("AV"));
    if (c.CodMoeda().isEmpty())
        c.PAtribuiCodMoeda(QStringLiteral("01"));
    if (c.CodBanco().isEmpty())
        c.PAtribuiCodBanco(QStringLiteral("9999"));
    if (c.CodCart().isEmpty())
        c.PAtribuiCodCart(QStringLiteral("999"));
    // The instalments computed above took the document type before its default.
    for (TParcelas &p : c.Parcelas())
        if (p.TipoDocto.trimmed().isEmpty())
            p.TipoDocto = c.TipoDocto();

    if (c.CodCliente().trimmed().isEmpty() && !m_ok)
        throw shell::ErroNegocio(
            QStringLiteral("Cliente esta em branco. Não será possível gerar contas a receber."));

    if (!c.FSemCodPrazo()) {
        PLePrazo(c.CodPrazo());
        if (!m_prazo.encontrado && !m_ok)
            throw shell::ErroNegocio(
                QStringLiteral(
                    "Prazo de pagamento %1 não cadastrado. Não será possível gerar contas a receber.")
                    .arg(c.CodPrazo().trimmed()));
        if (tipo == VinculoFinanceira && m_habilitaIntegCondPag && m_prazo.tipoVenda == 2) {
            c.PAtribuiValor(c.Valor() + c.Seguro() + c.Tac());
            m_valorVenda += c.Seguro() + c.Tac(); // financed with the sale
        }
        PCalculaParcelasReceber(c, numeroInicial);
    }
    return true;
}

// ---------------------------------------------------------------- receivables

void TCondicaoPagamentoDAO::PGravaLog(const QString &tabela, const QString &chave)
{
    if (!m_usarLog)
        return;
    m_conexao.executar(
        QStringLiteral("INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, OBSERVACAO) "
                       "VALUES (:PNOMETAB, :PCHAVE, :PACAO, :PUSUARIO, CURRENT_TIMESTAMP, :PHORA, :PSISTEMA, "
                       ":POBSERVACAO)"),
        {{QStringLiteral("PNOMETAB"), tabela},
         {QStringLiteral("PCHAVE"), chave},
         {QStringLiteral("PACAO"), QStringLiteral("Inclusão")},
         {QStringLiteral("PUSUARIO"), m_usuario},
         {QStringLiteral("PHORA"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))},
         {QStringLiteral("PSISTEMA"), m_sistema},
         {QStringLiteral("POBSERVACAO"), QString()}});
}

shell::LancamentoPrazo TCondicaoPagamentoDAO::FLancamentoPrazo(const TCondicaoPagamento &c) const
{
    shell::LancamentoPrazo l;
    l.codEmpresa = c.CodEmpresa();
    l.codCliente = c.CodCliente();
    l.numOrd = c.NumOrd();
    l.dtMovimento = c.Dt_Movimento();
    l.dtEmissao = c.Dt_Emissao();
    l.codFormaPgto = m_prazo.codForma;
    l.contaCxa = c.ContaCxa();
    l.usuario = c.Usuario();
    l.codOper = m_opEntDocRec;
    l.codBanco = c.CodBanco();
    l.codCart = c.CodCart();
    l.codMoeda = c.CodMoeda();
    l.valorVenda = c.Valor();
    l.numDocOrig = m_numDocOrig;
    l.codVendedor = c.CodVendedor();
    l.observacao = c.Historico().left(50).trimmed();
    l.tipoVinculo = m_letraVinculo;
    l.codVinculo = c.CodVinculo();
    l.codPlanoVinculo = c.CodPlanoVinculo();
    l.codFormaVinculo = c.CodFormaVinculo();
    l.taxaRetencao = m_taxaRetencao;
    l.codProj = std::int64_t(c.CodProj());
    l.log = m_usarLog;
    l.usuarioLog = m_usuario;
    l.sistemaLog = m_sistema;
    return l;
}

void TCondicaoPagamentoDAO::PGeraContasReceber(TCondicaoPagamento &c, int numeroInicial)
{
    m_ok = false;
    if (!FPreparaCondicao(c, numeroInicial))
        return;
    const bool semPrazo = c.FSemCodPrazo();
    const bool semVinculo = c.TipoVinculo() == VinculoNenhum;
    // A sale must never be committed without its receivables.
    if (c.Parcelas().Count() == 0)
        throw shell::ErroNegocio(
            QStringLiteral("Nenhuma parcela foi gerada. Não será possível gerar contas a receber."));
    if (semPrazo && semVinculo && c.Parcelas().Count() > MaximoParcelasPedido)
        throw shell::ErroNegocio(QStringLiteral("O pedido admite no máximo %1 parcelas. Não será possível "
                                                "gerar contas a receber.")
                                     .arg(MaximoParcelasPedido));
    if (c.NumOrd().isEmpty()) {
        QString n;
        PProximoNumOrd(n);
        c.PAtribuiNumOrd(n);
    }
    std::vector<bool> aVistas;
    Decimal soma;
    for (int i = 0; i < c.Parcelas().Count(); ++i) {
        TParcelas &p = c.Parcelas().FRetornaParcela(i);
        bool aVista = false;
        if (semPrazo || i < m_informadas) {
            // The caller's instalments: their letters by position, also beside a term or a link.
            if ((semPrazo && semVinculo) || p.CodDocto.trimmed().isEmpty())
                p.CodDocto = FMontaCodDocto(c, numeroInicial + i + 1);
            aVista = p.Dt_Vencimento == c.Dt_Emissao();
        } else if (i == m_informadas) {
            if (c.TipoVinculo() == VinculoFinanceira) {
                aVista = p.Dt_Vencimento == c.Dt_Emissao();
            } else {
                p.Valor -= R2(c.ValorEntrada());
                if (p.Valor < Decimal(0))
                    throw shell::ErroNegocio(QStringLiteral(
                        "O valor de entrada é maior que a primeira parcela. Não será possível gerar contas a "
                        "receber."));
                aVista = FPrimeiraParcelaAVista();
            }
        }
        aVistas.push_back(aVista);
        soma += p.Valor;
    }
    if (soma > m_valorVenda)
        throw shell::ErroNegocio(
            QStringLiteral("As parcelas somam %1, mais que o valor da venda (%2). Não será "
                           "possível gerar contas a receber.")
                .arg(soma.texto(2, QLatin1Char(',')), m_valorVenda.texto(2, QLatin1Char(','))));
    std::vector<shell::TituloPrazo> titulos;
    for (int i = 0; i < c.Parcelas().Count(); ++i) {
        const bool aVista = aVistas[std::size_t(i)];
        if (aVista && m_liquidarRec == QLatin1String("2"))
            continue;
        const TParcelas &p = c.Parcelas().FRetornaParcela(i);
        titulos.push_back({p.TipoDocto.trimmed().isEmpty() ? c.TipoDocto() : p.TipoDocto, p.CodDocto,
                           p.Dt_Vencimento, p.Valor, p.ValorDesc,
                           aVista && m_liquidarRec == QLatin1String("S")});
    }
    shell::PGravaTitulosPrazo(db::EscopoTransacao(m_conexao, QStringLiteral("PGeraContasReceber")),
                              FLancamentoPrazo(c), titulos);
    if (semVinculo && semPrazo)
        PGravaParcelasPedido(c.CodEmpresa(), c.TipoPedido(), c.Parcelas(), c.CodPedido());
    c.PAtribuiCodEmpresa(m_codEmpresa);
    m_ok = true;
}

void TCondicaoPagamentoDAO::PGravaParcelasPedido(const QString &codEmpresa, const QString &tipoPedido,
                                                 const TColParcelas &parcelas, const QString &codPedido)
{
    m_ok = false;
    if (parcelas.Count() > MaximoParcelasPedido)
        throw shell::ErroNegocio(
            QStringLiteral("O pedido admite no máximo %1 parcelas.").arg(MaximoParcelasPedido));
    if (codPedido.size() > 8)
        return;
    if (!pedidos::FLe(m_conexao, pedidos::Tabela::Parcelas, {codEmpresa, tipoPedido, codPedido}).vazio())
        return;
    pedidos::Colunas colunas{{QStringLiteral("CODEMPRESA"), codEmpresa},
                             {QStringLiteral("TIPOPEDIDO"), tipoPedido},
                             {QStringLiteral("CODPEDIDO"), codPedido}};
    for (int k = 1; k <= parcelas.Count(); ++k) {
        const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        const TParcelas &p = parcelas.FRetornaParcela(k - 1);
        colunas.emplace_back(QStringLiteral("VLRPARC") + n, p.Valor);
        colunas.emplace_back(QStringLiteral("VENCPARC") + n, data(p.Dt_Vencimento));
    }
    // A caller without a transaction of its own gets the row committed at once, as before.
    db::Transacao t(m_conexao);
    pedidos::PInclui(db::EscopoTransacao(m_conexao, QStringLiteral("PGravaParcelasPedido")),
                     pedidos::Tabela::Parcelas, colunas);
    t.confirmar();
    m_ok = true;
}

void TCondicaoPagamentoDAO::PProximoNumOrd(QString &numOrd)
{
    numOrd = shell::FProximoNumOrd(m_conexao);
}

// ---------------------------------------------------------------- payables

void TCondicaoPagamentoDAO::PGeraContasPagar(TCondicaoPagamento &c)
{
    m_ok = false;
    m_tipo56 = false;
    m_geraRec = m_geraPagar = true;
    m_liquidarRec.clear();
    m_liquidarPagar.clear();
    m_opEntDocPagar.clear();
    m_usarLog = m_habilitaIntegCondPag = false;
    m_codEmpresa = c.CodEmpresa().left(2);
    m_usuario = c.Usuario();
    m_sistema = c.Sistema();
    m_dtMovimento = c.Dt_Movimento();
    PContaInformadas(c);
    PLeOperacao(c.CodOper());
    if (!m_geraPagar || c.Valor() <= Decimal(0))
        return;
    PLeParametros(false);
    if (c.CodMoeda().isEmpty())
        c.PAtribuiCodMoeda(QStringLiteral("01"));
    const bool semPrazo = c.FSemCodPrazo();
    if (!semPrazo) {
        PLePrazo(c.CodPrazo());
        if (!m_prazo.encontrado)
            throw shell::ErroNegocio(
                QStringLiteral(
                    "Prazo de pagamento %1 não cadastrado. Não será possível gerar contas a pagar.")
                    .arg(c.CodPrazo().trimmed()));
        PCalculaParcelas(c, 0, false);
    }
    if (c.Parcelas().Count() == 0)
        throw shell::ErroNegocio(
            QStringLiteral("Nenhuma parcela foi gerada. Não será possível gerar contas a pagar."));
    // The document's discount is granted once, as the VALORDESC that settlement takes off the
    // titles: on the first ones, never more than a title's own amount.
    std::vector<Decimal> descontos;
    Decimal restante = c.ValorDesc();
    for (const TParcelas &p : c.Parcelas()) {
        const Decimal d = restante > p.Valor ? p.Valor : restante;
        descontos.push_back(d);
        restante -= d;
    }
    if (restante > Decimal(0))
        throw shell::ErroNegocio(QStringLiteral("O desconto de %1 é maior que o valor das parcelas. Não será "
                                                "possível gerar contas a pagar.")
                                     .arg(c.ValorDesc().texto(2, QLatin1Char(','))));
    if (c.NumOrd().isEmpty()) {
        QString n;
        PProximoNumOrd(n);
        c.PAtribuiNumOrd(n);
    }
    const bool comEntrada = c.Dt_Entrada().isValid();
    QString sql = QStringLiteral("INSERT INTO DOCUPAG (CODDOCTO, DT_VENCIMENTO, VALORDOCTO, SITUACAO, "
                                 "JUROSMULTA, VALORDESC, VALORPAGO, "
                                 "CODEMPRESA, CODFORNEC, TIPODOCTO, DT_EMISSAO, CODOPER, NUMORD, CODMOEDA, "
                                 "ORDEM, CONTACXA, HISTORICO, "
                                 "CENTROCUSTO, CODPROJ, DOCTOFORNEC");
    if (comEntrada)
        sql += QStringLiteral(", DT_ENTRADA");
    sql += QStringLiteral(
        ") VALUES (:CODDOCTO, :DT_VENCIMENTO, :VALORDOCTO, :SITUACAO, :JUROSMULTA, :VALORDESC, "
        ":VALORPAGO, :CODEMPRESA, :CODFORNEC, :TIPODOCTO, :DT_EMISSAO, :CODOPER, :NUMORD, "
        ":CODMOEDA, :ORDEM, :CONTACXA, :HISTORICO, :CENTROCUSTO, :CODPROJ, :DOCTOFORNEC");
    if (comEntrada)
        sql += QStringLiteral(", :DT_ENTRADA");
    sql += QLatin1Char(')');
    db::Comando doc = m_conexao.preparar(sql);
    db::Comando mov = m_conexao.preparar(QStringLiteral(
        "INSERT INTO MOVIPAG (CODDOCTO, DT_VENCIMENTO, VALORMOV, TIPOMOV, CODEMPRESA, CODFORNEC, "
        "DT_MOVIMENTO, "
        "TIPODOCTO, USUARIO, NUMORD, CODOPER, DATAHORA, CONTACXA) VALUES (:CODDOCTO, :DT_VENCIMENTO, "
        ":VALORMOV, :TIPOMOV, :CODEMPRESA, :CODFORNEC, :DT_MOVIMENTO, :TIPODOCTO, :USUARIO, :NUMORD, "
        ":CODOPER, "
        ":DATAHORA, :CONTACXA)"));
    int semCodigo = 0;
    for (int i = 0; i < c.Parcelas().Count(); ++i) {
        TParcelas &p = c.Parcelas().FRetornaParcela(i);
        QString doctoFornec;
        bool aVista = false;
        if (semPrazo || i < m_informadas) {
            doctoFornec = p.CodDocto;
            if (p.CodDocto.trimmed().isEmpty())
                p.CodDocto = c.CodDocto() + QLatin1Char('-') + FLetraSequencia(++semCodigo);
            aVista = p.Dt_Vencimento == c.Dt_Emissao();
        } else {
            aVista = i == m_informadas && FPrimeiraParcelaAVista();
        }
        if (p.TipoDocto.trimmed().isEmpty())
            p.TipoDocto = c.TipoDocto();
        const bool liquidado = aVista && m_liquidarPagar == QLatin1String("S");
        doc.bind(u"CODDOCTO", p.CodDocto)
            .bind(u"DT_VENCIMENTO", data(p.Dt_Vencimento))
            .bind(u"VALORDOCTO", p.Valor)
            .bind(u"SITUACAO", liquidado ? QStringLiteral("2") : QStringLiteral("1"))
            .bind(u"JUROSMULTA", Decimal())
            .bind(u"VALORDESC", descontos[std::size_t(i)])
            .bind(u"VALORPAGO", liquidado ? p.Valor : Decimal())
            .bind(u"CODEMPRESA", c.CodEmpresa())
            .bind(u"CODFORNEC", c.CodCliente())
            .bind(u"TIPODOCTO", p.TipoDocto)
            .bind(u"DT_EMISSAO", data(c.Dt_Emissao()))
            .bind(u"CODOPER", m_opEntDocPagar)
            .bind(u"NUMORD", c.NumOrd())
            .bind(u"CODMOEDA", c.CodMoeda())
            .bind(u"ORDEM", QStringLiteral("1"))
            .bind(u"CONTACXA", c.ContaCxa())
            .bind(u"HISTORICO", c.Historico())
            .bind(u"CENTROCUSTO", c.CentroCusto())
            .bind(u"CODPROJ", std::int64_t(c.CodProj()))
            .bind(u"DOCTOFORNEC", doctoFornec);
        if (comEntrada)
            doc.bind(u"DT_ENTRADA", c.Dt_Entrada());
        doc.executar();
        mov.bind(u"CODDOCTO", p.CodDocto)
            .bind(u"DT_VENCIMENTO", data(p.Dt_Vencimento))
            .bind(u"VALORMOV", p.Valor)
            .bind(u"CODEMPRESA", c.CodEmpresa())
            .bind(u"CODFORNEC", c.CodCliente())
            .bind(u"DT_MOVIMENTO", data(c.Dt_Movimento()))
            .bind(u"TIPODOCTO", p.TipoDocto)
            .bind(u"USUARIO", c.Usuario())
            .bind(u"NUMORD", c.NumOrd())
            .bind(u"CODOPER", m_opEntDocPagar)
            .bind(u"DATAHORA", dataHora(c.Dt_Movimento()))
            .bind(u"CONTACXA", c.ContaCxa());
        mov.bind(u"TIPOMOV", QStringLiteral("1"));
        mov.executar();
        if (liquidado) {
            mov.bind(u"TIPOMOV", QStringLiteral("4"));
            mov.executar();
        }
        const QString chave = c.CodEmpresa() + p.TipoDocto + c.CodDocto() + c.CodCliente();
        PGravaLog(QStringLiteral("DOCUPAG"), chave);
        PGravaLog(QStringLiteral("MOVIPAG"), chave);
    }
    m_ok = true;
}

} // namespace cadastros
