#include "ChequeTroco.h"

#include "shell/db/UnidadeTrabalho.h"

#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "station/RecusaPosto.h"

namespace posto {

namespace {

const QString kEmitido =
    QStringLiteral("O cheque não pode ser alterado ou excluido porque ele já foi emitido!");
const QString kJaCadastrado = QStringLiteral("Cheque Troco já cadastrado.");
const QString kNaoCadastrado = QStringLiteral("Cheque Troco não cadastrado.");

shell::Recusa recusa(const QString &texto, const char *campo, bool limpa = true)
{
    shell::Recusa r;
    recusaAtencao(r, texto, QString::fromLatin1(campo));
    r.limpaCampo = limpa;
    return r;
}

bool existe(db::Conexao &c, const QString &sql, db::ListaParametros p)
{
    return !c.consultar(sql, p).vazio();
}

std::optional<ChequeTroco> leCheque(db::Conexao &c, const QString &empresa, const ChequeTroco &k,
                                    bool trava = false)
{
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT DTCADASTRO, EMITIDO FROM CHEQUETROCO WHERE CODEMPRESA = :E AND CODBANCO = :B AND "
            "CODAGENCIA = :A AND CONTA = :C AND NUMCHEQUE = :N") +
            (trava ? QStringLiteral(" WITH LOCK") : QString()),
        {{QStringLiteral("E"), empresa},
         {QStringLiteral("B"), k.banco},
         {QStringLiteral("A"), k.agencia},
         {QStringLiteral("C"), k.conta},
         {QStringLiteral("N"), k.numero}});
    if (r.vazio())
        return std::nullopt;
    ChequeTroco ch = k;
    ch.cadastro = r.primeira().data(u"DTCADASTRO");
    ch.emitido = r.primeira().texto(u"EMITIDO").trimmed();
    return ch;
}

// One unit of work whose own refusals reach the clerk as they are; any other failure is worded.
void emUnidade(db::Conexao &c, const QString &lead, const std::function<void()> &escritas)
{
    try {
        shell::PExecutaUnidade(c, escritas);
    } catch (const shell::ErroNegocio &) {
        throw;
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(lead + QString::fromUtf8(e.what()));
    }
}

bool emitido(const ChequeTroco &c)
{
    // Only "N" is a cheque still blank.
    return c.emitido != QLatin1String("N") && !c.emitido.isEmpty();
}

} // namespace

shell::Recusa FConfereContaCheque(db::Conexao &conexao, const QString &empresa, ChequeTroco &cheque,
                                  bool exigido)
{
    const struct
    {
        QString *valor;
        int largura;
        const char *campo, *branco;
    } partes[] = {{&cheque.banco, 4, "CodBanco", "O Banco deve ser informada."},
                  {&cheque.agencia, 5, "CodAgencia", "A Agência deve ser informada."},
                  {&cheque.conta, 0, "CodConta", "A Conta deve ser informada."}};
    for (int i = 0; i < 3; ++i) {
        const auto &p = partes[i];
        *p.valor = p.valor->trimmed();
        if (p.valor->isEmpty()) {
            if (exigido)
                return recusa(QString::fromUtf8(p.branco), p.campo, false);
            return {};
        }
        if (p.largura > 0)
            *p.valor = shell::FZeroEsquerda(*p.valor, p.largura);
        if (i == 0 && !existe(conexao, QStringLiteral("SELECT CODBANCO FROM BANCOS WHERE CODBANCO = :B"),
                              {{QStringLiteral("B"), cheque.banco}}))
            return recusa(QStringLiteral("Código Inválido !"), p.campo);
        if (i == 1 &&
            !existe(conexao,
                    QStringLiteral("SELECT CODAGEN FROM AGENCIA WHERE CODBANCO = :B AND CODAGEN = :A"),
                    {{QStringLiteral("B"), cheque.banco}, {QStringLiteral("A"), cheque.agencia}}))
            return recusa(QStringLiteral("Agência Inválida !"), p.campo);
        if (i == 2 &&
            !existe(conexao,
                    QStringLiteral("SELECT CONTA FROM CONTAS WHERE CODEMPRESA = :E AND CODBANCO = :B AND "
                                   "CODAGEN = :A AND CONTA = :C"),
                    {{QStringLiteral("E"), empresa},
                     {QStringLiteral("B"), cheque.banco},
                     {QStringLiteral("A"), cheque.agencia},
                     {QStringLiteral("C"), cheque.conta}}))
            return recusa(QStringLiteral("Conta Inválida !"), p.campo);
    }
    return {};
}

ChequeDoNumero FConfereNumeroCheque(db::Conexao &conexao, const QString &empresa, const ChequeTroco &cheque,
                                    shell::ModoTela modo)
{
    ChequeDoNumero r;
    if (cheque.numero.trimmed().isEmpty()) {
        recusaAtencao(r, QStringLiteral("O Número do cheque deve ser preenchido."),
                      QStringLiteral("NumCheque"));
        return r;
    }
    r.registrado = leCheque(conexao, empresa, cheque);
    if (modo == shell::ModoTela::Inclusao) {
        if (r.registrado)
            recusaAtencao(r, kJaCadastrado, QStringLiteral("NumCheque"));
        else if (existe(conexao,
                        QStringLiteral(
                            "SELECT FIRST 1 1 AS X FROM PREDATA WHERE CODEMPRESA = :E AND CODBANCO = :B AND "
                            "CODAGEN = :A AND CONTA = :C AND NUMCHEQUE = :N"),
                        {{QStringLiteral("E"), empresa},
                         {QStringLiteral("B"), cheque.banco},
                         {QStringLiteral("A"), cheque.agencia},
                         {QStringLiteral("C"), cheque.conta},
                         {QStringLiteral("N"), cheque.numero}}))
            recusaAtencao(r, QStringLiteral("Já existe um cheque pré-datado cadastrado com esses dados."),
                          QStringLiteral("NumCheque"));
        return r;
    }
    if (!r.registrado) {
        recusaAtencao(r, kNaoCadastrado, QStringLiteral("NumCheque"));
        return r;
    }
    if ((modo == shell::ModoTela::Alteracao || modo == shell::ModoTela::Exclusao) && emitido(*r.registrado))
        recusaInformacao(r, kEmitido, QStringLiteral("NumCheque"));
    return r;
}

void PGravaChequeTroco(db::Conexao &conexao, const QString &empresa, const ChequeTroco &cheque,
                       const QString &controleTurno, bool inclusao)
{
    const QString controle = shell::FAlinhaEsquerda(controleTurno.left(20), 20);
    emUnidade(conexao, QStringLiteral("Erro ao gravar o cheque troco:\r"), [&] {
        const std::optional<ChequeTroco> atual = leCheque(conexao, empresa, cheque, true);
        const db::ListaParametros chave = {
            {QStringLiteral("E"), empresa},        {QStringLiteral("B"), cheque.banco},
            {QStringLiteral("A"), cheque.agencia}, {QStringLiteral("C"), cheque.conta},
            {QStringLiteral("N"), cheque.numero},  {QStringLiteral("D"), cheque.cadastro},
            {QStringLiteral("T"), controle}};
        if (inclusao) {
            if (atual)
                throw shell::ErroNegocio(kJaCadastrado);
            try {
                conexao.executar(
                    QStringLiteral("INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, "
                                   "NUMCHEQUE, DTCADASTRO, EMITIDO, CONTROLE) VALUES (:E, :B, :A, :C, "
                                   ":N, :D, 'N', :T)"),
                    chave);
            } catch (const db::ErroChaveDuplicada &) {
                // Another workstation registered it first.
                throw shell::ErroNegocio(kJaCadastrado);
            }
            return;
        }
        if (!atual)
            throw shell::ErroNegocio(kNaoCadastrado);
        if (emitido(*atual))
            throw shell::ErroNegocio(kEmitido);
        conexao.executar(
            QStringLiteral("UPDATE CHEQUETROCO SET DTCADASTRO = :D, EMITIDO = 'N', CONTROLE = :T WHERE "
                           "CODEMPRESA = :E AND CODBANCO = :B AND CODAGENCIA = :A AND CONTA = :C AND "
                           "NUMCHEQUE = :N"),
            chave);
    });
}

void PExcluiChequeTroco(db::Conexao &conexao, const QString &empresa, const ChequeTroco &cheque)
{
    emUnidade(conexao, QStringLiteral("Erro ao excluir o cheque troco:\r"), [&] {
        const std::optional<ChequeTroco> atual = leCheque(conexao, empresa, cheque, true);
        if (!atual)
            throw shell::ErroNegocio(kNaoCadastrado);
        if (emitido(*atual))
            throw shell::ErroNegocio(kEmitido);
        conexao.executar(QStringLiteral("DELETE FROM CHEQUETROCO WHERE CODEMPRESA = :E AND CODBANCO = :B AND "
                                        "CODAGENCIA = :A AND CONTA = :C AND NUMCHEQUE = :N"),
                         {{QStringLiteral("E"), empresa},
                          {QStringLiteral("B"), cheque.banco},
                          {QStringLiteral("A"), cheque.agencia},
                          {QStringLiteral("C"), cheque.conta},
                          {QStringLiteral("N"), cheque.numero}});
    });
}

std::vector<ChequeTroco> FChequesTroco(db::Conexao &conexao)
{
    std::vector<ChequeTroco> l;
    for (const db::Linha &r :
         conexao.consultar(QStringLiteral("SELECT CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, DTCADASTRO, "
                                          "EMITIDO FROM CHEQUETROCO ORDER BY NUMCHEQUE")))
        l.push_back({r.texto(u"CODBANCO").trimmed(), r.texto(u"CODAGENCIA").trimmed(),
                     r.texto(u"CONTA").trimmed(), r.texto(u"NUMCHEQUE").trimmed(), r.data(u"DTCADASTRO"),
                     r.texto(u"EMITIDO").trimmed()});
    return l;
}

namespace {

std::vector<OpcaoCheque> opcoes(db::Conexao &c, const QString &sql, db::ListaParametros p,
                                const char16_t *codigo, const char16_t *nome)
{
    std::vector<OpcaoCheque> l;
    for (const db::Linha &r : c.consultar(sql, p))
        l.push_back({r.texto(codigo).trimmed(), r.texto(nome).trimmed()});
    return l;
}

} // namespace

std::vector<OpcaoCheque> FBancosCheque(db::Conexao &conexao)
{
    return opcoes(conexao,
                  QStringLiteral("SELECT CODBANCO, NOMEBANCO FROM BANCOS ORDER BY NOMEBANCO, CODBANCO"), {},
                  u"CODBANCO", u"NOMEBANCO");
}

std::vector<OpcaoCheque> FAgenciasCheque(db::Conexao &conexao, const QString &banco)
{
    return opcoes(
        conexao,
        QStringLiteral("SELECT CODAGEN, NOMEAGEN FROM AGENCIA WHERE CODBANCO = :B ORDER BY NOMEAGEN, "
                       "CODAGEN"),
        {{QStringLiteral("B"), banco}}, u"CODAGEN", u"NOMEAGEN");
}

std::vector<OpcaoCheque> FContasCheque(db::Conexao &conexao, const QString &empresa, const QString &banco,
                                       const QString &agencia)
{
    return opcoes(
        conexao,
        QStringLiteral("SELECT CONTA FROM CONTAS WHERE CODEMPRESA = :E AND CODBANCO = :B AND CODAGEN = "
                       ":A ORDER BY CONTA"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("B"), banco}, {QStringLiteral("A"), agencia}},
        u"CONTA", u"CONTA");
}

void PPreparaListaCheques(impressao::TPrintFast &pf, const QString &nomeFilial, const QString &tituloSistema)
{
    pf.PageHeader = true;
    pf.PageWidth = 80;
    pf.HeaderData.Title1 = QStringLiteral("Relatorio de Cheques Troco");
    pf.HeaderData.Left2 = nomeFilial;
    pf.HeaderData.Left3 = tituloSistema;
    pf.HeaderData.ColHeader1 = QStringLiteral(
        "Cod. Banco,000;Num. Cheque,012;Cod. Agência,026;Conta,040;Dt. Cadastro,053;Emitido,067");
}

void PImprimeListaCheques(impressao::TPrintFast &pf, const std::vector<ChequeTroco> &cheques)
{
    for (const ChequeTroco &c : cheques) {
        pf.PEscreve(c.banco, 6, false);
        pf.PEscreve(c.numero, 12, false);
        pf.PEscreve(c.agencia, 26, false);
        pf.PEscreve(c.conta, 40, false);
        pf.PEscreve(c.cadastro.toString(QStringLiteral("dd/MM/yyyy")), 53, false);
        pf.PEscreve(c.emitido == QLatin1String("N") ? QStringLiteral("Não") : QStringLiteral("Sim"), 67,
                    true);
    }
}

} // namespace posto
