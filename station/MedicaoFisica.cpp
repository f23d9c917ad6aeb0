#include "MedicaoFisica.h"

#include "Mudancas.h"

#include "shell/cadastro/Cadastro.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"
#include "station/ParametrosSql.h"
#include "station/Tanques.h"

namespace posto {

namespace {

const QString kAgente = QStringLiteral("0000000000");
const QString kTipoAgente = QStringLiteral("A");

QString dataTexto(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

bool sim(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna).trimmed() == QLatin1String("S");
}

Medicao medicaoDaLinha(const db::Linha &l)
{
    Medicao m;
    m.codEmpresa = l.texto(u"CODEMPRESA").trimmed();
    m.codTanque = l.texto(u"CODTANQUE").trimmed();
    m.data = l.data(u"DTMEDICAO");
    m.codTurno = l.texto(u"CODTURNO").trimmed();
    m.hora = l.texto(u"HRMEDICAO").trimmed();
    m.litros = l.decimal(u"LTMEDICAO");
    m.altura = l.texto(u"ALTURA").trimmed();
    m.documento = l.texto(u"DOCUMENTO").trimmed();
    m.tipoMov = l.texto(u"TIPOMOV").trimmed();
    m.estoqueAnterior = l.decimal(u"ESTOQUEANT");
    return m;
}

ParametrosSql chaveMedicao(const QString &e, const QString &t, const QDate &d, const QString &turno)
{
    return {{QStringLiteral("PE"), e},
            {QStringLiteral("PT"), t},
            {QStringLiteral("PD"), d},
            {QStringLiteral("PTURNO"), turno}};
}

void registraMedicao(db::Conexao &cx, const Registros &r, const Medicao &m, const QString &acao)
{
    registraLinhaPosto(
        cx, r, QStringLiteral("MedFisica"), {m.codEmpresa, m.codTanque, dataTexto(m.data), m.codTurno}, acao,
        QStringLiteral("SELECT * FROM MEDFISICA WHERE CODEMPRESA = :PE AND CODTANQUE = :PT AND "
                       "DTMEDICAO = :PD AND CODTURNO = :PTURNO"),
        chaveMedicao(m.codEmpresa, m.codTanque, m.data, m.codTurno));
}

// The eight key values of an adjustment.
QStringList chaveLedger(const shell::MovimentoEstoque &mv)
{
    return {mv.codEmpresa, mv.codProd,      mv.codGrade, mv.dtMovimento,
            mv.tipoAgente, mv.codigoAgente, mv.tipoMov,  mv.documento};
}

void registraLedger(db::Conexao &cx, const Registros &r, const shell::MovimentoEstoque &mv,
                    const QString &acao)
{
    const QStringList chave = chaveLedger(mv);
    if (r.integ) {
        const db::Resultado linha =
            shell::FAbreMvGeral(cx, mv.codEmpresa, mv.tipoAgente, mv.codigoAgente, mv.documento, mv.codProd,
                                mv.codGrade, shell::textoParaData(mv.dtMovimento), mv.tipoMov);
        // A posted row's key ends with ";", an undone one's does not.
        const QString texto = acao == QLatin1String("E") ? chave.join(QLatin1Char(';'))
                                                         : chave.join(QLatin1Char(';')) + QLatin1Char(';');
        shell::PGravaMvInteg(cx, QStringLiteral("MVGERAL"), texto, acao,
                             linha.vazio() ? std::vector<shell::CampoIntegracao>{}
                                           : FCamposDaLinha(linha.primeira()),
                             QStringLiteral("MvGeral"));
    }
    if (r.log)
        shell::PGravaMovLog(cx, r.sessao, QStringLiteral("MVGERAL"), chave.join(QString()), acao);
}

shell::MovimentoEstoque movimento(db::Conexao &cx, const Medicao &m, const TanqueMedicao &t)
{
    shell::MovimentoEstoque mv;
    mv.codEmpresa = m.codEmpresa;
    mv.codProd = t.codProd;
    mv.codGrade = t.codGrade;
    mv.dtMovimento = dataTexto(m.data);
    mv.tipoAgente = kTipoAgente;
    mv.codigoAgente = kAgente;
    mv.documento = m.documento;
    return mv;
}

TanqueMedicao tanqueExigido(db::Conexao &cx, const QString &codEmpresa, const QString &codTanque)
{
    const std::optional<TanqueMedicao> t = FLeTanqueMedicao(cx, codEmpresa, codTanque);
    if (!t)
        throw shell::ErroNegocio(posto::kMsgTanqueNaoCadastrado);
    return *t;
}

// The adjustment of the stored measurement undone; nothing when none was posted.
void desfazAcerto(db::Conexao &cx, const Registros &r, const Medicao &m, const TanqueMedicao &t)
{
    shell::MovimentoEstoque chave = movimento(cx, m, t);
    // A measurement saved while the adjustment was off has no type: only the two types a
    // measurement posts are looked for, never another document's row of the same number.
    db::Resultado achou;
    for (const QString &tipo : m.tipoMov.isEmpty() ? QStringList{QStringLiteral("45"), QStringLiteral("95")}
                                                   : QStringList{m.tipoMov}) {
        achou = shell::FAbreMvGeral(cx, m.codEmpresa, kTipoAgente, chave.codigoAgente, m.documento, t.codProd,
                                    t.codGrade, m.data, tipo);
        if (!achou.vazio())
            break;
    }
    if (achou.vazio())
        return;
    const db::Linha &l = achou.primeira();
    chave.codProd = l.texto(u"CODPROD").trimmed();
    chave.codGrade = l.texto(u"CODGRADE").trimmed();
    chave.tipoMov = l.texto(u"TIPOMOV").trimmed();
    chave.quantidade = l.decimal(u"QUANTIDADE");
    chave.operacao = QStringLiteral("E");
    registraLedger(cx, r, chave, QStringLiteral("E"));
    // A lock conflict reaches the measurement's unit, which runs again.
    shell::gravaMvGeral(cx, r.sessao, chave, posto::kMsgExclusaoMvGeralCancelada);
}

AcertoMedicao postaAcerto(db::Conexao &cx, const Registros &r, Medicao &m, const TanqueMedicao &t)
{
    shell::MovimentoEstoque mv = movimento(cx, m, t);
    AcertoMedicao a;
    try {
        // The grade's ledger lock first, so the book stock read next is the one the row joins.
        shell::PTravaGradesEmOrdem(cx, {mv});
        const EstoqueLivro livro = FEstoqueLivro(cx, m.codEmpresa, t.codProd, t.codGrade, m.data);
        a.estoque = livro.estoque;
        if (!livro.temMovimento) {
            a.tipoMov = QStringLiteral("45");
            a.quantidade = m.litros;
        } else {
            a.tipoMov = livro.estoque >= m.litros ? QStringLiteral("95") : QStringLiteral("45");
            a.quantidade = (m.litros - livro.estoque).abs();
        }
        mv.tipoMov = a.tipoMov;
        mv.quantidade = a.quantidade;
        mv.operacao = QStringLiteral("I");
        shell::gravaMvGeral(
            cx, r.sessao, mv,
            QStringLiteral("O acerto desta Medição Física foi Cancelada, devido a ocorrência de um erro !"));
        registraLedger(cx, r, mv, QStringLiteral("I"));
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(
            QStringLiteral(
                "A Medição Física atual não foi acertado, devido a ocorrência do seguinte erro:\r") +
            QString::fromUtf8(e.what()));
    }
    a.postado = true;
    m.tipoMov = a.tipoMov;
    return a;
}

// The tank's row locked for the transaction: measurements of one tank are written one at a
// time, so the duplicate and later-measurement checks see what the other workstations saved.
void travaTanque(db::Conexao &cx, const QString &codEmpresa, const QString &codTanque)
{
    cx.consultar(
        QStringLiteral("SELECT CODTANQUE FROM TANQUES WHERE CODEMPRESA = :PE AND CODTANQUE = :PT WITH LOCK"),
        {{QStringLiteral("PE"), codEmpresa}, {QStringLiteral("PT"), codTanque}});
}

} // namespace

ModosMedicao FLeModosMedicao(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 FAZUMAMEDFIS, PESQUISATAB, GERAESTOQUEMEDFIS FROM PARAPOSTO"));
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    return {sim(l, u"FAZUMAMEDFIS"), sim(l, u"PESQUISATAB"), sim(l, u"GERAESTOQUEMEDFIS")};
}

namespace {

const QString kSelectTanque =
    QStringLiteral("SELECT T.CODTANQUE, T.DESCRICAO, T.CODPROD, T.CAPACIDADE, T.DIAMETRO, T.COMPRIMENTO, "
                   "P.DESCRICAO AS DESCPRODUTO FROM TANQUES T LEFT JOIN PRODUTO P ON P.CODPROD = T.CODPROD "
                   "WHERE T.CODEMPRESA = :PE");

TanqueMedicao tanqueDaLinha(const db::Linha &l)
{
    TanqueMedicao t;
    t.codTanque = l.texto(u"CODTANQUE").trimmed();
    t.descricao = l.texto(u"DESCRICAO").trimmed();
    t.codProd = l.texto(u"CODPROD").trimmed();
    t.descProduto = l.texto(u"DESCPRODUTO").trimmed();
    t.codGrade = FGradeDoTanque(t.codTanque);
    t.dimensoes = {l.decimal(u"CAPACIDADE"), l.decimal(u"DIAMETRO"), l.decimal(u"COMPRIMENTO")};
    return t;
}

} // namespace

std::optional<TanqueMedicao> FLeTanqueMedicao(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &codTanque)
{
    const db::Resultado r = conexao.consultar(
        kSelectTanque + QStringLiteral(" AND T.CODTANQUE = :PT"),
        {{QStringLiteral("PE"), codEmpresa}, {QStringLiteral("PT"), codTanque.trimmed().toUpper()}});
    if (r.vazio())
        return std::nullopt;
    return tanqueDaLinha(r.primeira());
}

std::vector<TanqueMedicao> FListaTanquesMedicao(db::Conexao &conexao, const QString &codEmpresa)
{
    std::vector<TanqueMedicao> r;
    for (const db::Linha &l :
         conexao.consultar(kSelectTanque + QStringLiteral(" ORDER BY T.DESCRICAO, T.CODTANQUE"),
                           {{QStringLiteral("PE"), codEmpresa}}))
        r.push_back(tanqueDaLinha(l));
    return r;
}

EstoqueLivro FEstoqueLivro(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                           const QString &codGrade, const QDate &data)
{
    EstoqueLivro r;
    r.temMovimento =
        !conexao
             .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM MVGERAL WHERE CODEMPRESA = :PE "
                                       "AND CODPROD = :PP AND CODGRADE = :PG AND DT_MOVIMENTO <= :PD"),
                        {{QStringLiteral("PE"), codEmpresa},
                         {QStringLiteral("PP"), codProd},
                         {QStringLiteral("PG"), codGrade},
                         {QStringLiteral("PD"), data}})
             .vazio();
    if (!r.temMovimento)
        return r;
    shell::EstoqueAnterior v;
    shell::PEstoqueAnterior(conexao, codEmpresa, codProd, codGrade, dataTexto(data), v);
    r.estoque = v.estoque;
    return r;
}

QString FDocumentoMedicao(const QDate &data, const QString &codTurno)
{
    return data.toString(QStringLiteral("yyyyMMdd")) + shell::FZeroEsquerda(codTurno.trimmed(), 2);
}

std::optional<Medicao> FLeMedicao(db::Conexao &conexao, const QString &codEmpresa, const QString &codTanque,
                                  const QDate &data, const QString &codTurno)
{
    const db::Resultado r = executaSql(
        conexao,
        QStringLiteral(
            "SELECT * FROM MEDFISICA WHERE CODEMPRESA = :PE AND CODTANQUE = :PT AND DTMEDICAO = :PD "
            "AND CODTURNO = :PTURNO"),
        chaveMedicao(codEmpresa, codTanque, data, codTurno));
    if (r.vazio())
        return std::nullopt;
    return medicaoDaLinha(r.primeira());
}

bool FExisteMedFisicaDepois(db::Conexao &conexao, const QString &codEmpresa, const QString &codTanque,
                            const QString &hora, const QDate &data)
{
    return !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM MEDFISICA WHERE CODEMPRESA = :PE AND "
                                          "CODTANQUE = :PT AND (DTMEDICAO > :PD OR (DTMEDICAO = :PD AND "
                                          "HRMEDICAO > :PH))"),
                           {{QStringLiteral("PE"), codEmpresa},
                            {QStringLiteral("PT"), codTanque},
                            {QStringLiteral("PD"), data},
                            {QStringLiteral("PH"), hora.left(5)}})
                .vazio();
}

std::optional<Medicao> FMedicaoAnterior(db::Conexao &conexao, const QString &codEmpresa,
                                        const QString &codTanque, const QDate &data, const QString &hora,
                                        bool diario)
{
    const QString condicao =
        diario ? QStringLiteral("DTMEDICAO < :PD")
               : QStringLiteral("(DTMEDICAO < :PD OR (DTMEDICAO = :PD AND HRMEDICAO < :PH))");
    ParametrosSql p = {
        {QStringLiteral("PE"), codEmpresa}, {QStringLiteral("PT"), codTanque}, {QStringLiteral("PD"), data}};
    if (!diario)
        p.push_back({QStringLiteral("PH"), hora.left(5)});
    const db::Resultado r = executaSql(
        conexao,
        QStringLiteral("SELECT FIRST 1 * FROM MEDFISICA WHERE CODEMPRESA = :PE AND CODTANQUE = :PT AND ") +
            condicao + QStringLiteral(" ORDER BY DTMEDICAO DESC, HRMEDICAO DESC"),
        p);
    if (r.vazio())
        return std::nullopt;
    return medicaoDaLinha(r.primeira());
}

QString mensagemMedicaoPosterior()
{
    return QStringLiteral("Já existe(m) medição(ões) física(s) lançada(s) apos os dados digitados!\r"
                          "Para alterar ou excluir esta medição fisica você terá que excluir as medições "
                          "físicas posteriores.");
}

Decimal FLitrosDaAltura(db::Conexao &conexao, const TanqueMedicao &tanque, QString &altura)
{
    const DimensoesTabela &d = tanque.dimensoes;
    if (d.capacidade.zero() || d.diametro.zero() || d.comprimento.zero())
        throw shell::ErroNegocio(QStringLiteral("O tanque está cadastrado sem os dados necessários para a "
                                                "consulta na tabela de medição física!"));
    if (altura.trimmed().isEmpty())
        throw shell::ErroNegocio(QStringLiteral("A altura não pode ficar em branco!"));
    altura = shell::FZeroEsquerda(altura.trimmed(), 3);
    const std::optional<Decimal> litros = FLitragemTabela(conexao, d, altura);
    if (!litros)
        throw shell::ErroNegocio(QStringLiteral("Tabela não cadastrada!"));
    return *litros;
}

void PConfereLitros(const TanqueMedicao &tanque, const Decimal &litros)
{
    if (litros <= Decimal())
        throw shell::ErroNegocio(QStringLiteral("O litragem da medição tem que ser maior que zero!"));
    if (litros > tanque.dimensoes.capacidade)
        throw shell::ErroNegocio(
            QStringLiteral("O litragem da medição não pode ser maior que a capacidade do tanque!"));
}

AcertoMedicao PGravaMedicao(db::Conexao &conexao, shell::Sessao sessao, const Medicao &dados, bool inclusao,
                            const ModosMedicao &modos)
{
    Medicao m = dados;
    if (modos.diario)
        m.codTurno = QStringLiteral("00");
    m.codTurno = shell::FZeroEsquerda(m.codTurno.trimmed(), 2);
    m.documento = FDocumentoMedicao(m.data, m.codTurno);
    const TanqueMedicao t = tanqueExigido(conexao, m.codEmpresa, m.codTanque);
    m.codTanque = t.codTanque;
    if (!modos.porTabela)
        PConfereLitros(t, m.litros);
    else
        m.altura = shell::FZeroEsquerda(m.altura.trimmed(), 3);

    const Medicao base = m;
    AcertoMedicao a;
    // One unit of work: a lock conflict runs it again from the tank's lock on.
    shell::PExecutaUnidade(conexao, [&] {
        m = base;
        a = {};
        travaTanque(conexao, m.codEmpresa, t.codTanque);
        const Registros r = FRegistros(conexao, sessao);
        const std::optional<Medicao> guardada =
            FLeMedicao(conexao, m.codEmpresa, m.codTanque, m.data, m.codTurno);
        if (inclusao && guardada)
            throw shell::ErroNegocio(modos.diario ? posto::kMsgMedicaoFisicaJaCadastradaData
                                                  : posto::kMsgMedicaoFisicaJaCadastradaTurno);
        if (!inclusao && !guardada)
            throw shell::ErroNegocio(modos.diario ? posto::kMsgMedicaoFisicaNaoCadastradaData
                                                  : posto::kMsgMedicaoFisicaNaoCadastradaTurno);
        const QString hora = inclusao ? m.hora : guardada->hora;
        if (FExisteMedFisicaDepois(conexao, m.codEmpresa, m.codTanque, hora, m.data))
            throw shell::ErroNegocio(mensagemMedicaoPosterior());

        if (inclusao) {
            conexao.executar(
                QStringLiteral(
                    "INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO, HRMEDICAO, "
                    "LTMEDICAO, ALTURA, DOCUMENTO, ESTOQUEANT) VALUES (:PE, :PT, :PD, :PTURNO, :PH, :PL, "
                    ":PA, :PDOC, :PEST)"),
                {{QStringLiteral("PE"), m.codEmpresa},
                 {QStringLiteral("PT"), m.codTanque},
                 {QStringLiteral("PD"), m.data},
                 {QStringLiteral("PTURNO"), m.codTurno},
                 {QStringLiteral("PH"), m.hora.left(5)},
                 {QStringLiteral("PL"), shell::FArredonda(3, m.litros)},
                 {QStringLiteral("PA"), modos.porTabela ? db::Valor(m.altura) : db::Nulo},
                 {QStringLiteral("PDOC"), m.documento},
                 {QStringLiteral("PEST"), m.estoqueAnterior}});
        } else {
            m.hora = guardada->hora;
            m.tipoMov = guardada->tipoMov;
            if (modos.geraEstoque) {
                desfazAcerto(conexao, r, *guardada, t);
                m.tipoMov.clear();
            }
            ParametrosSql p = chaveMedicao(m.codEmpresa, m.codTanque, m.data, m.codTurno);
            p.push_back({QStringLiteral("PL"), shell::FArredonda(3, m.litros)});
            p.push_back({QStringLiteral("PA"), modos.porTabela ? db::Valor(m.altura) : db::Nulo});
            p.push_back({QStringLiteral("PDOC"), m.documento});
            p.push_back({QStringLiteral("PTIPO"), m.tipoMov.isEmpty() ? db::Nulo : db::Valor(m.tipoMov)});
            executaSql(
                conexao,
                QStringLiteral("UPDATE MEDFISICA SET LTMEDICAO = :PL, ALTURA = :PA, DOCUMENTO = :PDOC, "
                               "TIPOMOV = :PTIPO WHERE CODEMPRESA = :PE AND CODTANQUE = :PT AND "
                               "DTMEDICAO = :PD AND CODTURNO = :PTURNO"),
                p);
        }
        const QString acao = inclusao ? QStringLiteral("I") : QStringLiteral("A");
        registraMedicao(conexao, r, m, acao);

        if (modos.geraEstoque) {
            a = postaAcerto(conexao, r, m, t);
            executaSql(conexao,
                       QStringLiteral("UPDATE MEDFISICA SET TIPOMOV = :PTIPO WHERE CODEMPRESA = :PE AND "
                                      "CODTANQUE = :PT AND DTMEDICAO = :PD AND CODTURNO = :PTURNO"),
                       [&] {
                           ParametrosSql p = chaveMedicao(m.codEmpresa, m.codTanque, m.data, m.codTurno);
                           p.push_back({QStringLiteral("PTIPO"), a.tipoMov});
                           return p;
                       }());
            registraMedicao(conexao, r, m, QStringLiteral("A"));
        }
    });
    return a;
}

void PExcluiMedicao(db::Conexao &conexao, shell::Sessao sessao, const QString &codEmpresa,
                    const QString &codTanque, const QDate &data, const QString &codTurno,
                    const ModosMedicao &modos)
{
    const QString turno = modos.diario ? QStringLiteral("00") : shell::FZeroEsquerda(codTurno.trimmed(), 2);
    shell::PExecutaUnidade(conexao, [&] {
        travaTanque(conexao, codEmpresa, codTanque);
        const std::optional<Medicao> m = FLeMedicao(conexao, codEmpresa, codTanque, data, turno);
        if (!m)
            throw shell::ErroNegocio(posto::kMsgSemMedicaoFisica);
        if (FExisteMedFisicaDepois(conexao, codEmpresa, codTanque, m->hora, data))
            throw shell::ErroNegocio(mensagemMedicaoPosterior());
        const Registros r = FRegistros(conexao, sessao);
        if (modos.geraEstoque)
            desfazAcerto(conexao, r, *m, tanqueExigido(conexao, codEmpresa, codTanque));
        registraMedicao(conexao, r, *m, QStringLiteral("E"));
        executaSql(conexao,
                   QStringLiteral("DELETE FROM MEDFISICA WHERE CODEMPRESA = :PE AND CODTANQUE = :PT AND "
                                  "DTMEDICAO = :PD AND CODTURNO = :PTURNO"),
                   chaveMedicao(codEmpresa, codTanque, data, turno));
    });
}

std::vector<LinhaMedicao> FListaMedicoes(db::Conexao &conexao, const QString &codEmpresa, const QDate &inicio,
                                         const QDate &fim, bool diario)
{
    std::vector<LinhaMedicao> r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT M.*, T.DESCRICAO AS TANQUE, T.CODPROD, P.DESCRICAO AS DESCPRODUTO, "
                 "U.DESCRICAO AS TURNO FROM MEDFISICA M "
                 "LEFT JOIN TANQUES T ON T.CODEMPRESA = M.CODEMPRESA AND T.CODTANQUE = M.CODTANQUE "
                 "LEFT JOIN PRODUTO P ON P.CODPROD = T.CODPROD "
                 "LEFT JOIN TURNOS U ON U.CODTURNO = M.CODTURNO "
                 "WHERE M.CODEMPRESA = :PE AND M.DTMEDICAO BETWEEN :PI AND :PF ORDER BY M.DTMEDICAO, "
                 "M.CODTANQUE") +
                 (diario ? QString() : QStringLiteral(", M.HRMEDICAO")),
             {{QStringLiteral("PE"), codEmpresa},
              {QStringLiteral("PI"), inicio},
              {QStringLiteral("PF"), fim}}))
        r.push_back({medicaoDaLinha(l), l.texto(u"TANQUE").trimmed(), l.texto(u"CODPROD").trimmed(),
                     l.texto(u"DESCPRODUTO").trimmed(), l.texto(u"TURNO").trimmed()});
    return r;
}

void PMontaListaMedicoes(shell::PedidoLista &pedido, const std::vector<LinhaMedicao> &linhas, bool diario)
{
    pedido.titulo1 = QStringLiteral("Relatorio de Medição Física");
    const QString litros = QStringLiteral("###0.000");
    auto tanque = [](const LinhaMedicao &l) {
        return l.medicao.codTanque + QStringLiteral(" - ") + l.descTanque;
    };
    auto produto = [](const LinhaMedicao &l) { return l.codProd + QStringLiteral(" - ") + l.descProduto; };
    if (diario) {
        pedido.largura = 140;
        pedido.colunas1 =
            QStringLiteral("Data Med.,000;Tanque,015;Combustivel,065;Hora Med.,115;Litragem,130");
        for (const LinhaMedicao &l : linhas)
            pedido.linhas.push_back({{{0, dataTexto(l.medicao.data)},
                                      {15, tanque(l)},
                                      {65, produto(l)},
                                      {115, l.medicao.hora},
                                      {130, shell::FFormataNumero(litros, l.medicao.litros)}}});
        return;
    }
    pedido.largura = 159;
    pedido.colunas1 =
        QStringLiteral("Data Med.,000;Tanque,015;Combustivel,065;Turno,115;Hora Med.,135;Litragem,151");
    QDate dataAtual;
    QString tanqueAtual;
    for (const LinhaMedicao &l : linhas) {
        shell::LinhaLista linha;
        if (l.medicao.data != dataAtual) {
            if (dataAtual.isValid())
                pedido.linhas.push_back({});
            dataAtual = l.medicao.data;
            tanqueAtual.clear();
            linha.textos.push_back({0, dataTexto(l.medicao.data)});
        }
        if (l.medicao.codTanque != tanqueAtual) {
            if (!tanqueAtual.isEmpty()) {
                pedido.linhas.push_back({});
            }
            tanqueAtual = l.medicao.codTanque;
            linha.textos.push_back({15, tanque(l)});
            linha.textos.push_back({65, produto(l)});
        }
        linha.textos.push_back({115, l.medicao.codTurno + QStringLiteral(" - ") + l.descTurno});
        linha.textos.push_back({135, l.medicao.hora});
        linha.textos.push_back({151, shell::FFormataNumero(litros, l.medicao.litros)});
        pedido.linhas.push_back(linha);
    }
}

QString FTituloPeriodo(const QDate &inicio, const QDate &fim)
{
    return QStringLiteral("Periodo de ") + dataTexto(inicio) + QStringLiteral(" a ") + dataTexto(fim);
}

} // namespace posto
