#include "ClassesFiscais.h"

#include "products/ClassesFiscais.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace produtos {

TFCdClasFi::TFCdClasFi(QWidget *parent) : TFrmCadastroBasico(&descricaoClassesFiscais(), parent) {}

void TFCdClasFi::recusa(QWidget *campo, const QString &mensagem)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), mensagem);
    campo->setFocus();
    // Asked while the focus is leaving the field: put it back once that ends.
    QTimer::singleShot(0, campo, [campo] {
        if (campo->isEnabled() && campo->isVisible() && !campo->hasFocus())
            campo->setFocus();
    });
}

bool TFCdClasFi::CodNBMExit2()
{
    auto *nbm = qobject_cast<QLineEdit *>(editor(QStringLiteral("CODNBM")));
    if (!nbm || !nbm->isEnabled() || !CnCorvane())
        return true;
    const QString codigo = db::paraTexto(shell::valorBanco(CampoChave())).trimmed();
    const QString motivo = FRecusaNbm(*CnCorvane(), nbm->text(), codigo);
    if (motivo.isEmpty())
        return true;
    if (!nbm->text().trimmed().isEmpty())
        nbm->clear(); // another class's code
    recusa(nbm, motivo);
    return false;
}

bool TFCdClasFi::FValidaAliqIPI()
{
    auto *ipi = qobject_cast<QLineEdit *>(editor(QStringLiteral("ALIQIPI")));
    if (!ipi || !ipi->isEnabled())
        return true;
    const QString motivo = FRecusaAliqIpi(shell::valorBanco(ipi));
    if (motivo.isEmpty())
        return true;
    ipi->setText(QStringLiteral("0"));
    recusa(ipi, motivo);
    return false;
}

bool TFCdClasFi::FValidaDados()
{
    if (!maquina().FValidaChave())
        return false;
    return CodNBMExit2() && FValidaAliqIPI() && TFrmCadastroBasico::FValidaDados();
}

void TFCdClasFi::PImprimeLista(shell::PedidoLista &pedido)
{
    TFrmCadastroBasico::PImprimeLista(pedido);
    const auto &colunas = descricao()->lista->colunas;
    const auto ipi = std::find_if(colunas.begin(), colunas.end(), [](const shell::ColunaLista &c) {
        return c.campo == QLatin1String("ALIQIPI");
    });
    for (shell::LinhaLista &l : pedido.linhas)
        for (auto &[coluna, texto] : l.textos)
            if (ipi != colunas.end() && coluna == ipi->coluna)
                texto = FFormataAliqIpi(texto);
}

bool TFCdClasFi::eventFilter(QObject *objeto, QEvent *evento)
{
    QWidget *nbm = editor(QStringLiteral("CODNBM")), *ipi = editor(QStringLiteral("ALIQIPI"));
    if (evento->type() == QEvent::FocusOut && FUltimaTeclaEnter() && (objeto == nbm || objeto == ipi)) {
        executa([this, objeto, nbm] {
            if (objeto == nbm)
                CodNBMExit2();
            else
                FValidaAliqIPI();
        });
        return false;
    }
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

} // namespace produtos
