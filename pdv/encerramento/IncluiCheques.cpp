#include "IncluiCheques.h"

#include "clients/AcessoCliente.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <QRegularExpression>

namespace pdv {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

bool soDigitos(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(s).hasMatch();
}

bool mesmoCheque(const ChequeEncerramento &a, const ChequeEncerramento &b)
{
    return a.CodBanco == b.CodBanco && a.CodAgen == b.CodAgen && a.Conta == b.Conta &&
           a.NumCheque == b.NumCheque;
}

struct SomasCheques
{
    Decimal aVista, preDatado;
    Decimal total() const { return aVista + preDatado; }
};

SomasCheques somas(const EstadoEncerramento &e)
{
    SomasCheques s;
    for (const ChequeEncerramento &c : e.ArrayCh) {
        if (c.Dt_Emissao.isEmpty())
            break;
        if (c.substituido())
            continue;
        (c.aVista() ? s.aVista : s.preDatado) += c.VlrCheque;
    }
    return s;
}

} // namespace

QString FValorIncCheq(const Decimal &valor)
{
    return shell::FFormataNumero(QStringLiteral("###,##0.00"), valor).trimmed();
}

std::optional<Decimal> FLeValorIncCheq(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::deTexto(t);
}

int FChequesLivres(const EstadoEncerramento &e)
{
    return kMaxCheques - e.ArrayCh.tamanho();
}

GeracaoCheques FGeraCheques(const QString &inicial, const QString &final, const QDate &base,
                            const Decimal &valor, const Decimal &total, const DadosTabCheque &tab, int livres)
{
    GeracaoCheques g;
    const QString ini = inicial.trimmed(), fim = final.trimmed();
    if (ini.isEmpty() || fim.isEmpty()) {
        g.texto = QStringLiteral("Número do cheque inicial e final devem ser preenchidos.");
        g.campo = ini.isEmpty() ? QStringLiteral("EdtNumCheqIni") : QStringLiteral("EdtNumCheqFim");
        return g;
    }
    if (!soDigitos(ini) || !soDigitos(fim)) {
        g.texto = QStringLiteral("Número do cheque inicial e final devem ser preenchidos.");
        g.campo = !soDigitos(ini) ? QStringLiteral("EdtNumCheqIni") : QStringLiteral("EdtNumCheqFim");
        g.limpaCampo = true;
        return g;
    }
    const qint64 a = ini.toLongLong(), b = fim.toLongLong();
    if (a > b) {
        g.texto = QStringLiteral("Número do cheque inicial não pode ser maior que final.");
        g.campo = QStringLiteral("EdtNumCheqIni");
        g.limpaCampo = true;
        return g;
    }
    const qint64 quantos = b - a + 1;
    if (quantos > livres) {
        g.texto = kMsgListaChequesCheia.arg(std::max(livres, 0));
        g.campo = QStringLiteral("EdtNumCheqFim");
        return g;
    }
    const int n = static_cast<int>(quantos);
    Decimal cada = valor, resto;
    if (valor == Decimal()) {
        cada = shell::FArredonda(2, total / Decimal(n));
        resto = total - cada * Decimal(n);
    }
    for (int i = 0; i < n; ++i) {
        LinhaIncCheq l;
        l.numero = QString::number(a + i);
        l.data = base.addMonths(i).toString(kFormatoData);
        l.valor = FValorIncCheq(i == 0 ? cada + resto : cada);
        l.codBanco = tab.codBanco;
        l.nomeBanco = tab.nomeBanco;
        l.codAgen = tab.codAgen;
        l.conta = tab.conta;
        g.linhas.push_back(l);
    }
    return g;
}

TotaisIncCheq PTotalizaCheques(const std::vector<LinhaIncCheq> &linhas, const Decimal &total)
{
    TotaisIncCheq t;
    for (const LinhaIncCheq &l : linhas)
        if (const auto v = FLeValorIncCheq(l.valor))
            t.totalCheques += *v;
    t.restante = total - t.totalCheques;
    if (t.restante < Decimal())
        t.aviso = QStringLiteral("Valor total dos cheques maior que total da venda.");
    return t;
}

DataIncCheq FDataLinhaIncCheq(const QString &texto, const QDate &movimento, int anoBase)
{
    DataIncCheq d;
    QDate data;
    try {
        const QString completa = shell::FCompletaData(texto, movimento, anoBase, d.avisos);
        data = QDate::fromString(completa, kFormatoData);
    } catch (const std::exception &) {
    }
    if (!data.isValid()) {
        d.texto = QStringLiteral("invalida"); // the caller words it for its cell
        return d;
    }
    if (data < movimento) {
        d.texto = QStringLiteral("A data de entrada não pode ser inferior à data do movimento.");
        d.limpaCampo = true;
        return d;
    }
    d.data = data.toString(kFormatoData);
    return d;
}

ValidacaoDatasIncCheq FValidaDatas(std::vector<LinhaIncCheq> &linhas, const QDate &movimento, int anoBase)
{
    ValidacaoDatasIncCheq v;
    if (linhas.empty() || (linhas.size() == 1 && linhas.front().numero.trimmed().isEmpty())) {
        v.texto = QStringLiteral("Nenhum cheque informado.");
        v.vazia = true;
        return v;
    }
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        LinhaIncCheq &l = linhas[static_cast<std::size_t>(i)];
        QString t = l.data;
        t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
        if (t.trimmed().isEmpty())
            continue;
        const DataIncCheq d = FDataLinhaIncCheq(l.data, movimento, anoBase);
        v.avisos.insert(v.avisos.end(), d.avisos.begin(), d.avisos.end());
        if (d.recusada()) {
            v.linha = i;
            if (d.limpaCampo) {
                v.texto = d.texto;
                v.limpaCampo = true;
            } else {
                v.texto = QStringLiteral("A data do cheque de N.º: \"") + l.numero +
                          QStringLiteral("\", é inválida.");
            }
            return v;
        }
        l.data = d.data;
    }
    return v;
}

PreDatadosIncCheq FPreDatados(const std::vector<LinhaIncCheq> &linhas, const QDate &movimento,
                              bool somenteAVista)
{
    PreDatadosIncCheq p;
    const QString hoje = movimento.toString(kFormatoData);
    bool algum = false;
    for (const LinhaIncCheq &l : linhas) {
        if (l.numero.trimmed().isEmpty() || l.data == hoje)
            continue;
        algum = true;
        p.soma += FLeValorIncCheq(l.valor).value_or(Decimal());
    }
    if (algum && somenteAVista)
        p.texto = QStringLiteral("O tipo de venda usado só permite vendas à vista.");
    return p;
}

LimiteCheque FVerificaLimiteCredito(db::Conexao &conexao, const shell::Sessao &sessao, const QString &regra,
                                    const QString &codCliente, const Decimal &valor, const Decimal &aCobrir,
                                    bool liberado)
{
    const QString r = regra.trimmed().toUpper();
    if (valor <= Decimal() || (r != u"S" && r != u"P"))
        return {};
    const QString cliente = shell::FZeroEsquerda(codCliente.trimmed(), 8);
    const db::Resultado proc =
        conexao.consultar(QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)"),
                          {{QStringLiteral("E"), shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2)},
                           {QStringLiteral("C"), cliente}});
    const Decimal limite =
        proc.vazio() ? Decimal() : shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PLIMITE")));
    const Decimal credito =
        proc.vazio() ? Decimal() : shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PCREDITO")));
    if (limite <= Decimal() || credito >= valor + aCobrir)
        return {};
    if (r == u"S" && liberado)
        return {};
    const std::optional<clientes::DadosCliente> dados = clientes::leCliente(conexao, cliente);
    const QString texto = QStringLiteral("O valor deste cheque ultrapassou o limite de crédito do cliente ") +
                          u'"' + codCliente.trimmed() + QStringLiteral(" - ") +
                          (dados ? dados->nome.trimmed() : QString()) + u'"' + u'.' + u'\r' +
                          QStringLiteral("Seu limite total é de R$ ") + limite.texto(2, u',') + u'\r' +
                          QStringLiteral("Seu limite disponivel é de R$ ") + credito.texto(2, u',') + u'\r';
    LimiteCheque l;
    l.tipo = shell::TipoMensagem::Informacao;
    if (r == u"P") {
        l.texto = texto + QStringLiteral("O sistema não irá gerar este cheque.");
        return l;
    }
    l.texto = texto + QStringLiteral("Informe a senha de liberação ou utilize a forma de pagamento à vista.");
    l.pedeSenha = true;
    return l;
}

std::optional<QString> FLancadoPreTerc(db::Conexao &conexao, const QString &codEmpresa,
                                       const ChequeEncerramento &cheque)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT LANCADO FROM PRETERC WHERE CODEMPRESA = :E AND CODBANCO = :B AND CODAGEN = :A "
                       "AND CONTA = :C AND NUMCHEQUE = :N"),
        {{QStringLiteral("E"), codEmpresa},
         {QStringLiteral("B"), cheque.CodBanco},
         {QStringLiteral("A"), cheque.CodAgen},
         {QStringLiteral("C"), cheque.Conta},
         {QStringLiteral("N"), cheque.NumCheque}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"LANCADO");
}

shell::Recusa FGravaCheques(EstadoEncerramento &e, const std::vector<LinhaIncCheq> &linhas,
                            const DadosTabCheque &tab, const ChequeGravado &gravado,
                            const PerguntaCheque &pergunta)
{
    const SomasCheques antes = somas(e);
    EstadoEncerramento novo = e;
    QString documento = tab.cgccpf;
    documento.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.'));
    for (const LinhaIncCheq &l : linhas) {
        if (l.numero.trimmed().isEmpty())
            continue;
        ChequeEncerramento c;
        c.Dt_Emissao = tab.dtEmissao;
        c.Dt_Entrada = l.data;
        c.CodCliente = tab.codCliente;
        c.CGCCPF = documento;
        c.Sacado = tab.sacado;
        c.CodBanco = l.codBanco;
        c.NomeBanco = l.nomeBanco;
        c.CodAgen = l.codAgen;
        c.Conta = l.conta;
        c.NumCheque = l.numero.trimmed();
        c.VlrCheque = FLeValorIncCheq(l.valor).value_or(Decimal());
        c = c.cortado();

        if (const std::optional<QString> lancado = gravado(c)) {
            if (lancado->trimmed().toUpper() == u"S")
                return shell::Recusa::de(kMsgChequeBaixado, QStringLiteral("GridIncCheq"));
            if (!pergunta(QStringLiteral("Existe um Pré-Datado cadastrado com estes dados.\rDeseja excluir o "
                                         "anterior e cadastrar este novo cheque ?")))
                continue;
            c.ExcluiGravado = true;
        }
        int igual = -1;
        for (int i = 0; i < novo.ArrayCh.tamanho(); ++i) {
            const ChequeEncerramento &x = novo.ArrayCh[i];
            if (x.Dt_Emissao.isEmpty())
                break;
            if (!x.substituido() && mesmoCheque(x, c)) {
                igual = i;
                break;
            }
        }
        if (igual >= 0) {
            if (!pergunta(QStringLiteral("Existe um Pré-Datado já informado para este encerramento com estes "
                                         "dados.\rDeseja sobregravar o anterior?")))
                continue;
            c.ExcluiGravado = c.ExcluiGravado || novo.ArrayCh[igual].ExcluiGravado;
            novo.ArrayCh[igual] = c;
        } else if (!novo.ArrayCh.adiciona(c)) {
            return shell::Recusa::de(kMsgListaChequesCheia.arg(0), QStringLiteral("GridIncCheq"));
        }
    }
    const SomasCheques depois = somas(novo);
    novo.TotalChVista += depois.aVista - antes.aVista;
    novo.TotalChPreDatado += depois.preDatado - antes.preDatado;
    novo.ValorPago += depois.total() - antes.total();
    PValorTroco(novo);
    e = std::move(novo);
    return {};
}

} // namespace pdv
