#include "RlCompras.h"

#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace relatorios {

TFRlComprasPer::TFRlComprasPer(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlComprasPer"), QStringLiteral("Compras por Período"), parent)
{
    empresa = &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 0);
    empresa->mensagem = QStringLiteral("Empresa não cadastrada!");
    adicionaLinha(QStringLiteral("Empresa"), {empresa->codigo, empresa->mostra});
    adicionaPeriodo();
    grupo = &criaPar(Par::Grupo, QStringLiteral("CodGrupo"), QStringLiteral("MostraGrupo"), 3);
    grupo->mensagem = QStringLiteral("Grupo não cadastrado!");
    adicionaLinha(QStringLiteral("Grupo"), {grupo->codigo, grupo->mostra});
    fornecedor = &criaPar(Par::Fornecedor, QStringLiteral("CodFornec"), QStringLiteral("MostraFornec"), 6);
    adicionaLinha(QStringLiteral("Fornecedor"), {fornecedor->codigo, fornecedor->mostra});
    CkAgrupGrade = new QCheckBox(QStringLiteral("Agrupar Grade"), corpo());
    CkAgrupGrade->setObjectName(QStringLiteral("CkAgrupGrade"));
    CKTotMvGeral = new QCheckBox(QStringLiteral("Somente produtos com movimentos de entrada"), corpo());
    CKTotMvGeral->setObjectName(QStringLiteral("CKTotMvGeral"));
    CKTotMvGeral->setChecked(true);
    adicionaLinha(QString(), {CkAgrupGrade, CKTotMvGeral});
    adicionaLinha(QString(), {grupoDeOpcoes(corpo(), QStringLiteral("RgTipo"), QStringLiteral("  Tipo  "),
                                            {{&RbAnalitico, QStringLiteral("Analítico")},
                                             {&RbSintetico, QStringLiteral("Sintético")}},
                                            0, false)});
    // Built once: a change of the parameters is seen by the next opening.
    m_mascaras = FLeMascarasCompras(conexao);
}

void TFRlComprasPer::PLimpaCampos()
{
    const bool movimento = CKTotMvGeral->isChecked();
    TFRlBase::PLimpaCampos();
    CKTotMvGeral->setChecked(movimento);
}

FiltrosCompras TFRlComprasPer::filtros() const
{
    FiltrosCompras f;
    f.empresa = empresa->codigo->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    // The group is not checked when printing: its code is used as typed.
    f.codGrupo = grupo->codigo->text().trimmed();
    f.descricaoGrupo = f.codGrupo.isEmpty() ? QString() : grupo->mostra->currentText();
    f.codFornec = fornecedor->codigo->text().trimmed();
    f.nomeFornec = f.codFornec.isEmpty() ? QString() : fornecedor->mostra->currentText();
    f.agrupaGrade = CkAgrupGrade->isChecked();
    f.somenteComMovimento = CKTotMvGeral->isChecked();
    f.sintetico = RbSintetico->isChecked();
    f.mascaras = m_mascaras;
    return f;
}

std::vector<std::function<bool()>> TFRlComprasPer::checagens()
{
    return {[this] { return CodExit2(*empresa); }, [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); }, [this] { return CodExit2(*fornecedor); }};
}

Desfecho TFRlComprasPer::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeComprasPeriodo(conexao(), filtros(), pagina, andamento);
}

QString TFRlComprasPer::mensagemSemDados() const
{
    return QStringLiteral("Não há registro de dados para este relatório!");
}

} // namespace relatorios
