#include "ImpressaoPdvTela.h"

#include "pdv/ui/EscolhaImpressao.h"
#include "pdv/ui/PDVNFisc.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "shell/ui/Grades.h"

#include <QInputDialog>

namespace pdv {

DialogosImpressaoTela::DialogosImpressaoTela(db::Conexao &conexao, QWidget *pai)
    : m_conexao(conexao), m_pai(pai)
{
}

QString DialogosImpressaoTela::destino(const QString &relatorio, const QString &titulo)
{
    impressao::TTelaImp *tela = impressao::TelaImp();
    const QString antes = tela->windowTitle();
    tela->setWindowTitle(titulo);
    tela->Relatorio = relatorio;
    tela->exec();
    tela->setWindowTitle(antes);
    return impressao::estadoImpressao().OpcaoImpressao;
}

impressao::EstadoImpressao &DialogosImpressaoTela::estado()
{
    return impressao::estadoImpressao();
}

std::optional<QString> DialogosImpressaoTela::pergunta(const QString &titulo, const QString &texto,
                                                       const QString &padrao)
{
    QInputDialog dlg(m_pai);
    dlg.setWindowTitle(titulo);
    dlg.setLabelText(texto);
    dlg.setTextValue(padrao);
    dlg.setOkButtonText(QStringLiteral("&OK"));
    dlg.setCancelButtonText(QStringLiteral("&Cancelar"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

std::optional<QString> DialogosImpressaoTela::senha(const QString &titulo, const QString &texto)
{
    QString valor;
    return shell::FInputSenha(titulo, texto, valor, m_pai) ? std::optional<QString>(valor) : std::nullopt;
}

std::optional<EscolhaImpressao> DialogosImpressaoTela::escolhe(const QDate &validade, const QDate &dataPedido)
{
    if (IDialogosPdv *d = servicosPdv().dialogos)
        return d->escolheImpressao(validade, dataPedido);
    return FEscolheImpressaoTela(m_conexao, validade, dataPedido, m_pai);
}

bool DialogosImpressaoTela::liberaSupervisor()
{
    seguranca::TFSenhaLiberacao dlg(m_conexao, m_pai);
    dlg.exec();
    return dlg.Autorizado;
}

void DialogosImpressaoTela::mensagem(shell::TipoMensagem tipo, const QString &texto)
{
    shell::mostraMensagem(tipo,
                          tipo == shell::TipoMensagem::Informacao ? QStringLiteral("Informação")
                                                                  : QStringLiteral("Atenção"),
                          texto);
}

ImpressoesPedido &impressoesPedido()
{
    static ImpressoesPedido impressoes;
    return impressoes;
}

std::optional<EscolhaImpressao> FEscolheImpressaoTela(db::Conexao &conexao, const QDate &validade,
                                                      const QDate &dataPedido, QWidget *pai)
{
    const shell::Sessao &s = shell::sessaoAtual();
    TFEscolhaImpressao dlg(conexao, QDate::currentDate(), s.AnoBase, pai);
    EscolhaImpressao e;
    QString data = validade.isValid() ? validade.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    if (!dlg.PExecuta(e.copias, e.modeloOrcamento, e.modeloContrato, data, dataPedido))
        return std::nullopt;
    e.validade = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    return e;
}

void PImprimeVendaEncerrada(db::Conexao &conexao, const PedidoNaTela &pedido, QWidget *pai)
{
    DialogosImpressaoTela dialogos(conexao, pai);
    RotasImpressao rotas(conexao, shell::sessaoAtual(), dialogos, impressoesPedido());
    rotas.PImprimeEncerramento(pedido);
}

} // namespace pdv
