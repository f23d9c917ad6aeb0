#include "TurnoTeste.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

namespace teste {

namespace {
db::Valor dinheiro(const Decimal &d)
{
    return d;
}
} // namespace

ConstrutorTurno::ConstrutorTurno(db::Conexao &conexao, QString codEmpresa)
    : m_conexao(conexao), m_codEmpresa(std::move(codEmpresa))
{
}

QString ConstrutorTurno::proximo(const char *tabela, const char *coluna, int tamanho)
{
    // Table and column are this builder's constants.
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("SELECT MAX(%2) AS M FROM %1 WHERE CHAR_LENGTH(%2) = %3")
                                .arg(QLatin1String(tabela), QLatin1String(coluna))
                                .arg(tamanho));
    const qlonglong ultimo = r.vazio() || r.primeira().nulo(u"M") ? 0 : r.primeira().texto(u"M").toLongLong();
    return shell::FZeroEsquerda(QString::number(ultimo + 1), tamanho);
}

void ConstrutorTurno::cadastraTurno(const QString &codTurno, const QString &descricao)
{
    m_conexao.executar(
        QStringLiteral("UPDATE OR INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES (:PCOD, :PDESC) "
                       "MATCHING (CODTURNO)"),
        {{QStringLiteral("PCOD"), codTurno}, {QStringLiteral("PDESC"), descricao}});
}

void ConstrutorTurno::cadastraVendedor(const QString &codVendedor, const QString &nome)
{
    m_conexao.executar(QStringLiteral("UPDATE OR INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) "
                                      "VALUES (:PCOD, :PNOME, 'A') MATCHING (CODVENDEDOR)"),
                       {{QStringLiteral("PCOD"), codVendedor}, {QStringLiteral("PNOME"), nome}});
}

QStringList ConstrutorTurno::abre(const QString &codTurno, const QDate &data, const QTime &abertura,
                                  const QDate &termino, const QTime &hrTermino, const QStringList &vendedores,
                                  const QString &status)
{
    // Numbered by the procedures the opening form uses, so that built and typed openings never
    // share a number.
    const auto numero = [this](const char *procedimento) {
        return shell::FZeroEsquerda(
            m_conexao.consultar(QStringLiteral("EXECUTE PROCEDURE %1").arg(QLatin1String(procedimento)))
                .primeira()
                .texto(u"NUM"),
            15);
    };
    const QString numOrd = numero("PNUMORDTURNO");
    QStringList controles;
    for (const QString &v : vendedores) {
        const QString controle = numero("PCONTROLETURNO");
        m_conexao.executar(
            QStringLiteral("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, "
                           "CODTURNO, CODVENDEDOR, STATUS, CONTROLE, NUMORD) VALUES (:PEMP, :PDATA, :PHORA, "
                           ":PTERMINO, :PHRTERMINO, :PTURNO, :PVEND, :PSTATUS, :PCONTROLE, :PNUMORD)"),
            {{QStringLiteral("PEMP"), m_codEmpresa},
             {QStringLiteral("PDATA"), data},
             {QStringLiteral("PHORA"), abertura},
             {QStringLiteral("PTERMINO"), termino},
             {QStringLiteral("PHRTERMINO"), hrTermino},
             {QStringLiteral("PTURNO"), codTurno},
             {QStringLiteral("PVEND"), v},
             {QStringLiteral("PSTATUS"), status.isEmpty() ? db::Nulo : db::Valor(status)},
             {QStringLiteral("PCONTROLE"), controle},
             {QStringLiteral("PNUMORD"), numOrd}});
        controles << controle;
    }
    return controles;
}

QString ConstrutorTurno::cupom(const QString &controle, const QString &codVendedor, const QString &codTurno,
                               const QDate &data, const BicoTurno &bico, const Decimal &litros)
{
    CupomTurno c;
    c.controle = controle;
    c.codVendedor = codVendedor;
    c.codTurno = codTurno;
    c.data = data;
    c.bico = bico;
    c.litros = litros;
    return cupom(c);
}

QString ConstrutorTurno::cupom(const CupomTurno &c)
{
    const QString numero = proximo("ENCERRA", "CUPOM", 6);
    const Decimal preco = c.preco.value_or(c.bico.preco);
    const Decimal total = shell::FArredonda(2, c.litros * preco);
    const QString pdv = QStringLiteral("0001");
    m_conexao.executar(
        QStringLiteral(
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO, CODTURNO, CODVENDEDOR, "
            "CONTROLE, CONTROLEANTERIOR, CANCELADO, VLRDINHEIRO, VLRTROCO, CONSUMOPROPRIO, VLRCARTAO) VALUES "
            "(:PEMP, :PPDV, :PCUPOM, '0001', :PDATA, :PTURNO, :PVEND, :PCONTROLE, :PANTERIOR, :PCANCELADO, "
            ":PTOTAL, :PTROCO, :PCONSUMO, :PCARTAO)"),
        {{QStringLiteral("PEMP"), m_codEmpresa},
         {QStringLiteral("PPDV"), pdv},
         {QStringLiteral("PCUPOM"), numero},
         {QStringLiteral("PDATA"), c.data},
         {QStringLiteral("PTURNO"), c.codTurno},
         {QStringLiteral("PVEND"), c.codVendedor},
         {QStringLiteral("PCONTROLE"), c.controle},
         {QStringLiteral("PANTERIOR"),
          c.controleAnterior.isEmpty() ? db::Nulo : db::Valor(c.controleAnterior)},
         {QStringLiteral("PCANCELADO"), c.cancelado ? db::Valor(*c.cancelado) : db::Nulo},
         {QStringLiteral("PTOTAL"), dinheiro(c.dinheiro.value_or(total))},
         {QStringLiteral("PTROCO"), dinheiro(c.troco)},
         {QStringLiteral("PCONSUMO"), dinheiro(c.consumoProprio)},
         {QStringLiteral("PCARTAO"), dinheiro(c.cartao)}});
    m_conexao.executar(
        QStringLiteral(
            "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, CODBICO, QUANTIDADE, "
            "LITRAGEMBOMBA, VLRUNIT, VLRDESC, TOTALITEM, HORAMOV, CANCELADO) VALUES (:PEMP, :PPDV, "
            ":PCUPOM, 1, :PPROD, :PGRADE, :PBICO, :PLITROS, :PLITROS, :PPRECO, 0, :PTOTAL, '10:00:00', "
            ":PCANCELADO)"),
        {{QStringLiteral("PEMP"), m_codEmpresa},
         {QStringLiteral("PPDV"), pdv},
         {QStringLiteral("PCUPOM"), numero},
         {QStringLiteral("PPROD"), c.bico.codProd},
         {QStringLiteral("PGRADE"), c.bico.codGrade},
         {QStringLiteral("PBICO"), c.bico.codBico},
         {QStringLiteral("PLITROS"), dinheiro(c.litros)},
         {QStringLiteral("PPRECO"), dinheiro(preco)},
         {QStringLiteral("PTOTAL"), dinheiro(total)},
         {QStringLiteral("PCANCELADO"), c.itemCancelado}});
    return numero;
}

void ConstrutorTurno::sangria(const QString &controle, const Decimal &valor)
{
    m_conexao.executar(QStringLiteral("INSERT INTO MVSANGSUPR (CODEMPRESA, CONTROLE, TIPOMOV, VLRMOV) "
                                      "VALUES (:PEMP, :PCONTROLE, 'SA', :PVALOR)"),
                       {{QStringLiteral("PEMP"), m_codEmpresa},
                        {QStringLiteral("PCONTROLE"), controle},
                        {QStringLiteral("PVALOR"), dinheiro(valor)}});
}

void ConstrutorTurno::suprimento(const QString &controle, const Decimal &valor, bool considerar)
{
    m_conexao.executar(
        QStringLiteral(
            "INSERT INTO MVSANGSUPR (CODEMPRESA, CONTROLE, TIPOMOV, VLRMOV, CONSIDERAR_NO_ENCERRANTE) "
            "VALUES (:PEMP, :PCONTROLE, 'SU', :PVALOR, :PCONSIDERAR)"),
        {{QStringLiteral("PEMP"), m_codEmpresa},
         {QStringLiteral("PCONTROLE"), controle},
         {QStringLiteral("PVALOR"), dinheiro(valor)},
         {QStringLiteral("PCONSIDERAR"), considerar ? QStringLiteral("S") : QStringLiteral("N")}});
}

void ConstrutorTurno::vale(const QString &controle, const QString &codVendedor, const QString &codTurno,
                           const QDate &data, const Decimal &valor)
{
    m_conexao.executar(
        QStringLiteral(
            "INSERT INTO MVLANCVALE (CODEMPRESA, CONTROLE, CODVENDEDOR, CODDOCTO, DTMOVIMENTO, MAQUINA, "
            "VALOR, CODTURNO) VALUES (:PEMP, :PCONTROLE, :PVEND, :PDOC, :PDATA, '0001', :PVALOR, :PTURNO)"),
        {{QStringLiteral("PEMP"), m_codEmpresa},
         {QStringLiteral("PCONTROLE"), controle},
         {QStringLiteral("PVEND"), codVendedor},
         {QStringLiteral("PDOC"), shell::FZeroEsquerda(QString::number(++m_sequencia), 10)},
         {QStringLiteral("PDATA"), data},
         {QStringLiteral("PVALOR"), dinheiro(valor)},
         {QStringLiteral("PTURNO"), codTurno}});
}

void ConstrutorTurno::despesa(const QString &controle, const QString &codVendedor, const QString &codTurno,
                              const QDate &data, const Decimal &valorDinheiro, const Decimal &chequeTroco)
{
    m_conexao.executar(
        QStringLiteral(
            "INSERT INTO MVLANCDESP (CODEMPRESA, CONTROLE, CODVENDEDOR, NUMORD, HISTORICO, DTMOVIMENTO, "
            "MAQUINA, VALOR, CODTURNO, VLRDINHEIRO, VLRCHTROCO) VALUES (:PEMP, :PCONTROLE, :PVEND, "
            ":PNUM, 'DESPESA', :PDATA, '0001', :PVALOR, :PTURNO, :PDINHEIRO, :PCHTROCO)"),
        {{QStringLiteral("PEMP"), m_codEmpresa},
         {QStringLiteral("PCONTROLE"), controle},
         {QStringLiteral("PVEND"), codVendedor},
         {QStringLiteral("PNUM"), shell::FZeroEsquerda(QString::number(++m_sequencia), 15)},
         {QStringLiteral("PDATA"), data},
         {QStringLiteral("PVALOR"), dinheiro(valorDinheiro + chequeTroco)},
         {QStringLiteral("PTURNO"), codTurno},
         {QStringLiteral("PDINHEIRO"), dinheiro(valorDinheiro)},
         {QStringLiteral("PCHTROCO"), dinheiro(chequeTroco)}});
}

void ConstrutorTurno::recebimento(const QString &controle, const QString &codVendedor,
                                  const QString &codTurno, const QDate &data, const Decimal &valorDinheiro,
                                  const Decimal &troco)
{
    m_conexao.executar(
        QStringLiteral(
            "INSERT INTO MVLANCREC (CODEMPRESA, CONTROLE, CODVENDEDOR, CODDOCTO, TIPODOCTO, DTMOVIMENTO, "
            "MAQUINA, VALOR, CODTURNO, VLRDINHEIRO, VLRTROCO) VALUES (:PEMP, :PCONTROLE, :PVEND, :PDOC, "
            "'DP', :PDATA, '0001', :PVALOR, :PTURNO, :PVALOR, :PTROCO)"),
        {{QStringLiteral("PEMP"), m_codEmpresa},
         {QStringLiteral("PCONTROLE"), controle},
         {QStringLiteral("PVEND"), codVendedor},
         {QStringLiteral("PDOC"), shell::FZeroEsquerda(QString::number(++m_sequencia), 15)},
         {QStringLiteral("PDATA"), data},
         {QStringLiteral("PVALOR"), dinheiro(valorDinheiro)},
         {QStringLiteral("PTURNO"), codTurno},
         {QStringLiteral("PTROCO"), dinheiro(troco)}});
}

void ConstrutorTurno::troca(const QString &controle, const QDate &data, const Decimal &cheque,
                            const Decimal &valorDinheiro)
{
    m_conexao.executar(
        QStringLiteral(
            "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, DTMOVIMENTO, VLRTROCA, VLRCHEQUE, "
            "VLRDINHEIRO) VALUES (:PEMP, :PCONTROLE, :PNUM, :PDATA, :PTROCA, :PCHEQUE, :PDINHEIRO)"),
        {{QStringLiteral("PEMP"), m_codEmpresa},
         {QStringLiteral("PCONTROLE"), controle},
         {QStringLiteral("PNUM"), shell::FZeroEsquerda(QString::number(++m_sequencia), 15)},
         {QStringLiteral("PDATA"), data},
         {QStringLiteral("PTROCA"), dinheiro(cheque)},
         {QStringLiteral("PCHEQUE"), dinheiro(cheque)},
         {QStringLiteral("PDINHEIRO"), dinheiro(valorDinheiro)}});
}

void ConstrutorTurno::afericao(const QString &controle, const QString &codBico, const QDate &data,
                               const Decimal &litros)
{
    m_conexao.executar(
        QStringLiteral("INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO, CONTROLE, "
                       "SEQUENCIA) VALUES (:PDATA, :PHORA, :PBICO, :PLITROS, 'A', :PCONTROLE, :PSEQ)"),
        {{QStringLiteral("PDATA"), data},
         {QStringLiteral("PHORA"), QTime(7, 0).addSecs(++m_sequencia).toString(QStringLiteral("HH:mm:ss"))},
         {QStringLiteral("PBICO"), codBico},
         {QStringLiteral("PLITROS"), dinheiro(litros)},
         {QStringLiteral("PCONTROLE"), controle},
         {QStringLiteral("PSEQ"), std::int64_t(m_sequencia)}});
}

TurnoGerado ConstrutorTurno::geraTurno(const EspecTurno &e)
{
    TurnoGerado g;
    cadastraTurno(e.codTurno, e.descricaoTurno);
    for (const QString &v : e.vendedores)
        cadastraVendedor(v, QStringLiteral("FRENTISTA ") + v);
    g.controles = abre(e.codTurno, e.data, e.abertura, e.termino, e.hrTermino, e.vendedores);
    g.numOrd = m_conexao
                   .consultar(QStringLiteral("SELECT NUMORD FROM MVTURNO WHERE CONTROLE = :PCONTROLE"),
                              {{QStringLiteral("PCONTROLE"), g.controles.front()}})
                   .primeira()
                   .texto(u"NUMORD");
    for (int i = 0; i < e.vendedores.size(); ++i) {
        const QString &vendedor = e.vendedores.at(i);
        const QString &controle = g.controles.at(i);
        for (const BicoTurno &b : e.bicos)
            for (int n = 0; n < e.cuponsPorBico; ++n) {
                cupom(controle, vendedor, e.codTurno, e.data, b, e.litrosPorItem);
                ++g.cupons;
                g.litrosPorBico[b.codBico] += e.litrosPorItem;
                g.totalCupons += shell::FArredonda(2, e.litrosPorItem * b.preco);
            }
        sangria(controle, e.sangria);
        suprimento(controle, e.suprimento);
        vale(controle, vendedor, e.codTurno, e.data, e.vale);
        despesa(controle, vendedor, e.codTurno, e.data, e.despesaDinheiro);
        recebimento(controle, vendedor, e.codTurno, e.data, e.recebimentoDinheiro);
        troca(controle, e.data, e.trocaCheque, e.trocaCheque);
        g.sangrias += e.sangria;
        g.suprimentos += e.suprimento;
        g.vales += e.vale;
        g.despesas += e.despesaDinheiro;
        g.recebimentos += e.recebimentoDinheiro;
        g.trocas += e.trocaCheque;
    }
    for (const BicoTurno &b : e.bicos) {
        afericao(g.controles.front(), b.codBico, e.data, e.afericao);
        g.afericaoPorBico[b.codBico] += e.afericao;
    }
    return g;
}

} // namespace teste
