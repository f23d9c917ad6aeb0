#include "FinanceiroPrazos.h"

#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace cadastros {

namespace {

const QString kColunas = QStringLiteral(
    "CODPRAZO, DESCRICAO, DESCPRIVENC, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3, PRAZO4, PRAZO5, PRAZO6, PRAZO7, "
    "PERCENT1, PERCENT2, PERCENT3, PERCENT4, PERCENT5, PERCENT6, PERCENT7, CODFORMA, VENCERNODIA, CARENCIA, "
    "AUMENTOPRECO1, PERCAUTORIZADO, PERCPERDA, TXEMISSAOBOLETO, GERALANCCH, MUDAPRAZOMEDIO, UTILIZACONVENIO, "
    "GERARCXATOTAL, LIBCREDITO, TIPOVENDA, TIPOINTEGRACAO, DIASCOMPENSACAO, CONTACX, CODBANCO, CODAGEN, "
    "CONTA");

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

db::Valor textoOuNulo(const QString &s)
{
    return s.trimmed().isEmpty() ? db::Nulo : db::Valor(s.trimmed());
}

TDadosPrazo le(const db::Linha &l)
{
    TDadosPrazo d;
    d.codPrazo = l.texto(u"CODPRAZO").trimmed();
    d.descricao = l.texto(u"DESCRICAO").trimmed();
    d.descPriVenc = l.texto(u"DESCPRIVENC").trimmed();
    d.numParcelas = int(l.inteiro(u"NUMPARCELAS"));
    for (int k = 0; k < 7; ++k) {
        d.prazo[std::size_t(k)] = int(l.inteiro(QStringLiteral("PRAZO%1").arg(k + 1)));
        d.percent[std::size_t(k)] = l.decimal(QStringLiteral("PERCENT%1").arg(k + 1));
    }
    d.codForma = l.texto(u"CODFORMA").trimmed();
    d.vencerNoDia = int(l.inteiro(u"VENCERNODIA"));
    d.carencia = int(l.inteiro(u"CARENCIA"));
    d.aumentoPreco1 = l.decimal(u"AUMENTOPRECO1");
    d.percAutorizado = l.decimal(u"PERCAUTORIZADO");
    d.percPerda = l.decimal(u"PERCPERDA");
    d.txEmissaoBoleto = l.decimal(u"TXEMISSAOBOLETO");
    d.geraLancCh = l.texto(u"GERALANCCH") == QLatin1String("S");
    d.mudaPrazoMedio = l.texto(u"MUDAPRAZOMEDIO") == QLatin1String("S");
    d.utilizaConvenio = l.texto(u"UTILIZACONVENIO") == QLatin1String("S");
    d.gerarCxaTotal = l.texto(u"GERARCXATOTAL") == QLatin1String("S");
    d.libCredito = l.texto(u"LIBCREDITO") == QLatin1String("S");
    d.tipoVenda = l.nulo(u"TIPOVENDA") ? -1 : int(l.inteiro(u"TIPOVENDA"));
    d.tipoIntegracao = int(l.inteiro(u"TIPOINTEGRACAO"));
    d.diasCompensacao = int(l.inteiro(u"DIASCOMPENSACAO"));
    d.contaCx = l.texto(u"CONTACX").trimmed();
    d.codBanco = l.texto(u"CODBANCO").trimmed();
    d.codAgen = l.texto(u"CODAGEN").trimmed();
    d.conta = l.texto(u"CONTA").trimmed();
    return d;
}

std::optional<RecusaPrazo> recusa(const QString &campo, const QString &mensagem, QStringList limpar = {})
{
    RecusaPrazo r;
    static_cast<shell::Recusa &>(r) =
        shell::Recusa::de(mensagem, campo).comTitulo(QStringLiteral("Atenção!"));
    r.limpar = std::move(limpar);
    return r;
}

QString doisDecimais(const Decimal &v)
{
    return shell::FArredonda(2, v).texto(2, QLatin1Char(','));
}

} // namespace

QString textoPrazoComMovimento()
{
    return QStringLiteral(
        "O prazo de pagamento não pode ser alterado ou excluído porque existem movimentos referentes a ele!");
}

void TCadastroPrazos::PGaranteAVista()
{
    if (localiza(CodigoAVista))
        return;
    m_conexao.executar(
        QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PRAZO2, PRAZO3, PRAZO4, "
                       "PRAZO5, PRAZO6, PRAZO7, PERCENT1, PERCENT2, PERCENT3, PERCENT4, "
                       "PERCENT5, PERCENT6, PERCENT7, AUMENTOPRECO1, PERCPERDA, PERCAUTORIZADO, "
                       "TXEMISSAOBOLETO) VALUES (:PCODPRAZO, :PDESCRICAO, 0, 0, 0, 0, 0, 0, 0, "
                       "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
        {{QStringLiteral("PCODPRAZO"), CodigoAVista},
         {QStringLiteral("PDESCRICAO"), QStringLiteral("À VISTA")}});
}

std::optional<TDadosPrazo> TCadastroPrazos::localiza(const QString &codPrazo) const
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT %1 FROM CONDPAG WHERE CODPRAZO = :PCODPRAZO").arg(kColunas),
        {{QStringLiteral("PCODPRAZO"), codPrazo}});
    if (r.vazio())
        return std::nullopt;
    return le(r.primeira());
}

QStringList TCadastroPrazos::chaves() const
{
    QStringList s;
    for (const db::Linha &l :
         m_conexao.consultar(QStringLiteral("SELECT CODPRAZO FROM CONDPAG ORDER BY CODPRAZO")))
        s << l.texto(u"CODPRAZO").trimmed();
    return s;
}

QString TCadastroPrazos::FGeraChave() const
{
    const QStringList c = chaves();
    const int ultimo = c.isEmpty() ? 0 : c.last().toInt();
    return shell::FZeroEsquerda(QString::number((ultimo + 1) % 1000), 3);
}

bool TCadastroPrazos::FExisteMovimento(const QString &codPrazo) const
{
    static const std::pair<const char *, const char *> usos[] = {
        {"PEDIDOC", "SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODPRAZO = :PCODPRAZO"},
        {"NFENTRC", "SELECT FIRST 1 NUMERONF FROM NFENTRC WHERE CODPRAZO = :PCODPRAZO"},
        {"NFENTRCMAT", "SELECT FIRST 1 NUMERONF FROM NFENTRCMAT WHERE CODPRAZO = :PCODPRAZO"},
    };
    for (const auto &[tabela, sql] : usos) {
        // A database without that area yet has no documents in it.
        if (!shell::FExisteCampo(m_conexao, QLatin1String(tabela), QStringLiteral("CODPRAZO")))
            continue;
        if (!m_conexao.consultar(QLatin1String(sql), {{QStringLiteral("PCODPRAZO"), codPrazo}}).vazio())
            return true;
    }
    return false;
}

std::optional<RecusaPrazo> TCadastroPrazos::FValidaChave(QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return recusa(QStringLiteral("CodPrazo"), shell::kMsgCodigoEmBranco);
    if (!shell::FSoDigitos(c))
        return recusa(QStringLiteral("CodPrazo"), QStringLiteral("Este campo deve ser numérico!"));
    if (c.size() > 3)
        return recusa(QStringLiteral("CodPrazo"), QStringLiteral("Este campo deve ser numérico!"));
    codigo = shell::FZeroEsquerda(c, 3);
    return std::nullopt;
}

namespace {

// The checks of Ok in their order; with `soCampo` only those run on leaving that field.
std::optional<RecusaPrazo> verificaCampos(const TDadosPrazo &d, const QString *soCampo)
{
    const auto quer = [soCampo](const QString &campo) { return !soCampo || *soCampo == campo; };
    const auto negativo = [](const QString &nome) {
        return nome + QStringLiteral(" não pode ser menor que zero.");
    };
    for (int k = 0; k < 7; ++k) {
        if (quer(QStringLiteral("Prazo%1").arg(k + 1)) && d.prazo[std::size_t(k)] < 0)
            return recusa(QStringLiteral("Prazo%1").arg(k + 1),
                          negativo(QStringLiteral("Prazo %1").arg(k + 1)));
        if (quer(QStringLiteral("Percent%1").arg(k + 1)) && d.percent[std::size_t(k)] < Decimal(0))
            return recusa(QStringLiteral("Percent%1").arg(k + 1),
                          negativo(QStringLiteral("Percentual %1").arg(k + 1)));
    }
    const struct
    {
        const char *campo;
        const char *nome;
        Decimal valor;
    } numeros[] = {
        {"NumParcelas", "Número de parcelas", Decimal(d.numParcelas)},
        {"DiasCompensacao", "Dias p/ Compensação", Decimal(d.diasCompensacao)},
        {"PercAutorizado", "Autoriz(%)", d.percAutorizado},
        {"PercPerda", "Perda(%)", d.percPerda},
        {"AumentoPreco1", "Encargos(%)", d.aumentoPreco1},
        {"TxEmissaoBoleto", "R$ Emis Boleto", d.txEmissaoBoleto},
        {"Carencia", "Carência", Decimal(d.carencia)},
        {"NumDiaVencer", "\"Vencer Dia\"", Decimal(d.vencerNoDia)},
    };
    for (const auto &n : numeros)
        if (quer(QLatin1String(n.campo)) && n.valor < Decimal(0))
            return recusa(QLatin1String(n.campo), negativo(QString::fromUtf8(n.nome)));
    if (quer(QStringLiteral("NumDiaVencer")) && d.vencerNoDia > 31)
        return recusa(QStringLiteral("NumDiaVencer"),
                      QStringLiteral("\"Vencer Dia\" não pode ser maior que 31."));
    if (quer(QStringLiteral("Carencia")) && d.carencia > 31)
        return recusa(QStringLiteral("Carencia"), QStringLiteral("Carência não pode ser maior que 31."));
    if (quer(QStringLiteral("NumParcelas")) && d.numParcelas > 650)
        return recusa(QStringLiteral("NumParcelas"),
                      QStringLiteral("Número de parcelas não pode ser maior que 650."));
    if (quer(QStringLiteral("Descricao")) && d.descricao.trimmed().isEmpty())
        return recusa(QStringLiteral("Descricao"), QStringLiteral("Descricao não pode ficar em branco!"));

    const auto &p = d.prazo;
    if (quer(QStringLiteral("Prazo2")) && p[0] != 0 && p[1] != 0 && p[1] <= p[0])
        return recusa(QStringLiteral("Prazo2"),
                      QStringLiteral("Este Prazo deve ser maior que todos os prazos anteriores !"),
                      {QStringLiteral("Prazo2"), QStringLiteral("Percent2")});
    for (int n = 3; n <= 7; ++n) {
        if (!quer(QStringLiteral("Prazo%1").arg(n)) || p[std::size_t(n - 1)] == 0)
            continue;
        const QStringList limpar{QStringLiteral("Prazo%1").arg(n), QStringLiteral("Percent%1").arg(n)};
        for (int k = 2; k < n; ++k)
            if (p[std::size_t(k - 1)] == 0) {
                const QString texto =
                    n == 3 ? QStringLiteral("Todos os Prazos anteriores a este devem ser diferentes de zero "
                                            "! (Exceto o prazo 1)")
                    : n == 7 ? QStringLiteral(
                                   "Todos os Prazos Anteriores a Este Devem Ser Diferentes de Zero ! (Exceto "
                                   "o Prazo 1)")
                             : QStringLiteral("Todos os prazos anteriores a este devem ser diferentes de "
                                              "zero! (Exceto o Prazo 1)");
                return recusa(QStringLiteral("Prazo1"), texto, limpar);
            }
        for (int k = 1; k < n; ++k)
            if (p[std::size_t(k - 1)] >= p[std::size_t(n - 1)])
                return recusa(
                    QStringLiteral("Prazo%1").arg(n),
                    n == 7 ? QStringLiteral("Este Prazo deve ser maior que todos os prazos anteriores !")
                           : QStringLiteral("Este prazo deve ser maior que todos os prazos anteriores!"),
                    limpar);
    }
    for (int n = 2; n <= 7; ++n)
        if (quer(QStringLiteral("Percent%1").arg(n)) && !d.percent[std::size_t(n - 1)].zero() &&
            p[std::size_t(n - 1)] == 0)
            return recusa(
                QStringLiteral("Prazo1"),
                QStringLiteral("O Prazo De Um Percentual Deve Ser Diferente de Zero !(Exceto Percentual 1)"),
                {QStringLiteral("Percent%1").arg(n)});

    if (soCampo)
        return std::nullopt; // the whole-term checks belong to Ok
    Decimal total;
    for (const Decimal &v : d.percent)
        total += v;
    if (total > Decimal(0) && total != Decimal(100))
        return recusa(QStringLiteral("Percent1"), QStringLiteral("Percentuais não totalizam 100%!"));
    if (d.utilizaConvenio && (d.tipoVenda == 2 || d.tipoVenda == 3))
        return recusa(
            QStringLiteral("UtilizaConvenio"),
            QStringLiteral("Não é possível vincular a condição de pagamento a um convênio\rquando o tipo "
                           "de venda for financiamento loja ou financeiras!"));
    return std::nullopt;
}

} // namespace

std::optional<RecusaPrazo> TCadastroPrazos::FValidaCampos(const TDadosPrazo &d)
{
    return verificaCampos(d, nullptr);
}

std::optional<RecusaPrazo> TCadastroPrazos::FValidaCampo(const TDadosPrazo &d, const QString &campo)
{
    return verificaCampos(d, &campo);
}

std::optional<RecusaPrazo> TCadastroPrazos::FValidaReferencias(const TDadosPrazo &d,
                                                               const QString &codEmpresaAtual) const
{
    const auto existe = [this](const QString &sql, db::ListaParametros parametros) {
        return !m_conexao.consultar(sql, parametros).vazio();
    };
    if (!d.codForma.isEmpty() &&
        !existe(QStringLiteral("SELECT CODFORMA FROM FORPGTO WHERE CODFORMA = :PCODFORMA"),
                {{QStringLiteral("PCODFORMA"), shell::FZeroEsquerda(d.codForma, 2)}}))
        return recusa(QStringLiteral("CodForma"), QStringLiteral("Código não cadastrado"),
                      {QStringLiteral("CodForma")});
    if (d.tipoIntegracao == 2 && !d.contaCx.isEmpty() &&
        !existe(QStringLiteral("SELECT CONTACX FROM PCONTAS WHERE CONTACX = :PCONTACX AND DC = 'C' "
                               "AND CONTACX LIKE '_______'"),
                {{QStringLiteral("PCONTACX"), d.contaCx}}))
        return recusa(QStringLiteral("ContaCxa"), QStringLiteral("Conta Caixa Não Cadastrada ou Inválida!"),
                      {QStringLiteral("ContaCxa")});
    if (d.tipoIntegracao != 1 || d.codBanco.isEmpty())
        return std::nullopt;
    const QString banco = shell::FZeroEsquerda(d.codBanco, 4);
    if (!existe(QStringLiteral("SELECT CODBANCO FROM BANCOS WHERE CODBANCO = :PCODBANCO"),
                {{QStringLiteral("PCODBANCO"), banco}}))
        return recusa(QStringLiteral("CodBanco"), QStringLiteral("Banco Inválido !"),
                      {QStringLiteral("CodBanco")});
    if (d.codAgen.isEmpty())
        return std::nullopt;
    const QString agencia = shell::FZeroEsquerda(d.codAgen, 5);
    if (!existe(
            QStringLiteral("SELECT CODAGEN FROM AGENCIA WHERE CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN"),
            {{QStringLiteral("PCODBANCO"), banco}, {QStringLiteral("PCODAGEN"), agencia}}))
        return recusa(QStringLiteral("CodAgen"), QStringLiteral("Agência Inválida !"),
                      {QStringLiteral("CodAgen")});
    if (d.conta.isEmpty())
        return std::nullopt;
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT CODEMPRESA FROM CONTAS WHERE CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN AND "
            "CONTA = :PCONTA"),
        {{QStringLiteral("PCODBANCO"), banco},
         {QStringLiteral("PCODAGEN"), agencia},
         {QStringLiteral("PCONTA"), d.conta.trimmed()}});
    if (r.vazio())
        return recusa(QStringLiteral("Conta"), QStringLiteral("Conta Inválida !"), {QStringLiteral("Conta")});
    const QString empresa = r.primeira().texto(u"CODEMPRESA").trimmed();
    if (empresa.isEmpty())
        return recusa(QStringLiteral("Conta"), QStringLiteral("A Empresa desta Conta não foi inicializada !"),
                      {QStringLiteral("Conta")});
    if (empresa != QLatin1String("ZZ") && empresa != codEmpresaAtual)
        return recusa(QStringLiteral("Conta"),
                      QStringLiteral("A Empresa desta Conta é diferente da Empresa atual !"),
                      {QStringLiteral("Conta")});
    return std::nullopt;
}

void TCadastroPrazos::grava(const TDadosPrazo &dados, bool inclusao, bool integracao)
{
    TDadosPrazo d = dados;
    if (d.vencerNoDia != 0) {
        d.prazo.fill(0);
        d.percent.fill(Decimal());
    }
    if (!inclusao && FExisteMovimento(d.codPrazo)) {
        const std::optional<TDadosPrazo> atual = localiza(d.codPrazo);
        if (atual && (atual->prazo != d.prazo || atual->percent != d.percent ||
                      atual->vencerNoDia != d.vencerNoDia || atual->carencia != d.carencia))
            throw shell::ErroNegocio(textoPrazoComMovimento());
    }
    const bool caixa = d.tipoIntegracao == 2, bancos = d.tipoIntegracao == 1;
    std::vector<std::pair<QString, db::Valor>> v{
        {QStringLiteral("CODPRAZO"), d.codPrazo},
        {QStringLiteral("DESCRICAO"), shell::FMaiusculas(d.descricao.trimmed())},
        {QStringLiteral("DESCPRIVENC"), d.descPriVenc},
        {QStringLiteral("NUMPARCELAS"), std::int64_t(d.numParcelas)},
    };
    for (int k = 0; k < 7; ++k)
        v.emplace_back(QStringLiteral("PRAZO%1").arg(k + 1), std::int64_t(d.prazo[std::size_t(k)]));
    for (int k = 0; k < 7; ++k)
        v.emplace_back(QStringLiteral("PERCENT%1").arg(k + 1), d.percent[std::size_t(k)]);
    v.insert(v.end(), {{QStringLiteral("CODFORMA"),
                        textoOuNulo(d.codForma.isEmpty() ? QString() : shell::FZeroEsquerda(d.codForma, 2))},
                       {QStringLiteral("VENCERNODIA"), std::int64_t(d.vencerNoDia)},
                       {QStringLiteral("CARENCIA"), std::int64_t(d.carencia)},
                       {QStringLiteral("AUMENTOPRECO1"), d.aumentoPreco1},
                       {QStringLiteral("PERCAUTORIZADO"), d.percAutorizado},
                       {QStringLiteral("PERCPERDA"), d.percPerda},
                       {QStringLiteral("TXEMISSAOBOLETO"), d.txEmissaoBoleto},
                       {QStringLiteral("GERALANCCH"), sn(d.geraLancCh)},
                       {QStringLiteral("MUDAPRAZOMEDIO"), sn(d.mudaPrazoMedio)},
                       {QStringLiteral("UTILIZACONVENIO"), sn(d.utilizaConvenio)},
                       {QStringLiteral("GERARCXATOTAL"), sn(d.gerarCxaTotal)},
                       {QStringLiteral("LIBCREDITO"), sn(d.libCredito)},
                       {QStringLiteral("TIPOVENDA"),
                        d.tipoVenda < 0 ? db::Nulo : db::Valor(std::int64_t(d.tipoVenda))},
                       {QStringLiteral("TIPOINTEGRACAO"), std::int64_t(d.tipoIntegracao)},
                       {QStringLiteral("DIASCOMPENSACAO"),
                        std::int64_t(d.tipoIntegracao == 3 || d.tipoIntegracao == 4 ? d.diasCompensacao : 0)},
                       {QStringLiteral("CONTACX"), caixa ? textoOuNulo(d.contaCx) : db::Nulo},
                       {QStringLiteral("CODBANCO"), bancos ? textoOuNulo(d.codBanco) : db::Nulo},
                       {QStringLiteral("CODAGEN"), bancos ? textoOuNulo(d.codAgen) : db::Nulo},
                       {QStringLiteral("CONTA"), bancos ? textoOuNulo(d.conta) : db::Nulo}});
    QStringList colunas, marcadores, atribuicoes;
    for (const auto &[c, valor] : v) {
        colunas << c;
        marcadores << QStringLiteral(":P") + c;
        if (c != QLatin1String("CODPRAZO"))
            atribuicoes << c + QStringLiteral(" = :P") + c;
    }
    db::Comando cmd = m_conexao.preparar(
        inclusao ? QStringLiteral("INSERT INTO CONDPAG (%1) VALUES (%2)")
                       .arg(colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", ")))
                 : QStringLiteral("UPDATE CONDPAG SET %1 WHERE CODPRAZO = :PCODPRAZO")
                       .arg(atribuicoes.join(QStringLiteral(", "))));
    for (const auto &[c, valor] : v)
        cmd.bind(QStringLiteral("P") + c, valor);
    cmd.executar();
    if (integracao) {
        std::vector<shell::CampoIntegracao> campos;
        for (const auto &[c, valor] : v)
            campos.push_back({valor});
        shell::PGravaMvInteg(m_conexao, QStringLiteral("CondPag"), d.codPrazo + QLatin1Char(';'),
                             inclusao ? QStringLiteral("I") : QStringLiteral("A"), campos,
                             QStringLiteral("Prazo de Pagamento"));
    }
}

void TCadastroPrazos::exclui(const QString &codPrazo, bool integracao)
{
    if (codPrazo == CodigoAVista)
        throw shell::ErroNegocio(QStringLiteral("O Cadastro \"À VISTA\" não pode ser excluído !"));
    if (FExisteMovimento(codPrazo))
        throw shell::ErroNegocio(textoPrazoComMovimento());
    if (integracao)
        shell::PGravaMvInteg(m_conexao, QStringLiteral("CondPag"), codPrazo + QLatin1Char(';'),
                             QStringLiteral("E"), {}, QStringLiteral("Prazo de Pagamento"));
    m_conexao.executar(QStringLiteral("DELETE FROM CONDPAG WHERE CODPRAZO = :PCODPRAZO"),
                       {{QStringLiteral("PCODPRAZO"), codPrazo}});
}

std::vector<shell::LinhaLista> TCadastroPrazos::linhasLista() const
{
    std::vector<shell::LinhaLista> linhas;
    shell::LinhaLista cabecalho;
    const QString colunas = QStringLiteral(
        "Codigo,000; Descricao,005; Prazo1,027; %1,036; Prazo2,043; %2,053; Prazo3,061; %3,070; Prazo4,077; "
        "%4,087; Prazo5,094; %5,103; Prazo6,108; %6,120; Prazo7,125; %7,136; Encargos,141");
    for (const QString &parte : colunas.split(QLatin1Char(';'))) {
        const QStringList t = parte.trimmed().split(QLatin1Char(','));
        cabecalho.textos.emplace_back(t[1].toInt(), t[0]);
    }
    linhas.push_back(cabecalho);
    static const int posicoes[] = {30, 38, 46, 55, 64, 72, 80, 89, 97, 105, 111, 122, 128, 138};
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("SELECT %1 FROM CONDPAG ORDER BY CODPRAZO").arg(kColunas));
    for (const db::Linha &l : r) {
        const TDadosPrazo d = le(l);
        shell::LinhaLista linha;
        linha.textos.emplace_back(0, d.codPrazo);
        linha.textos.emplace_back(7, d.descricao);
        for (int k = 0; k < 7; ++k) {
            linha.textos.emplace_back(posicoes[2 * k], QString::number(d.prazo[std::size_t(k)]));
            linha.textos.emplace_back(posicoes[2 * k + 1], doisDecimais(d.percent[std::size_t(k)]));
        }
        linha.textos.emplace_back(143, doisDecimais(d.aumentoPreco1));
        linhas.push_back(linha);
    }
    return linhas;
}

} // namespace cadastros
