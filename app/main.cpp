#include "app/Areas.h"
#include "app/Forms.h"
#include "app/RecalculoOcioso.h"
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/BancoNovo.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/ProgressoAtualizacao.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <thread>

int main(int argc, char *argv[])
{
    shell::AplicacaoCorvane::reservaSinaisDeFim();
    std::thread fontes = shell::AplicacaoCorvane::leFontesAoLado();
    shell::AplicacaoCorvane app(argc, argv);
    shell::AplicacaoCorvane::nomeia();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    // Standard buttons in Portuguese ("Sim"/"Não").
    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);

    shell::MensageiroJanela mensageiro;
    shell::defineMensageiro(&mensageiro);
    shell::globais().VersaoSistema = QString::fromUtf8(shell::TextoVersao);

    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = QDir::currentPath();
    ambiente.pastaExecutavel = QApplication::applicationDirPath();
    ambiente.bancoPadrao = shell::bancoPadraoDoUsuario();
    ambiente.copiaEsquema = QApplication::applicationDirPath() + QStringLiteral("/esquema.fbk");
    ambiente.bancoPronto = QApplication::applicationDirPath() + QStringLiteral("/esquema.fdb");
    const dbupdate::AtualizacaoDoInicio atualizacao = dbupdate::atualizacaoDoInicio();
    ambiente.atualizaBanco = [atualizacao](db::Conexao &conexao) {
        shell::ProgressoAtualizacao progresso;
        return atualizacao
            .executar(conexao, [&](const QString &passo, int numero,
                                   int total) { progresso.passo(passo, numero, total); })
            .linhasFalhas();
    };
    ambiente.temPassosPendentes = atualizacao.temPendencias;
    ambiente.iniciaBancoNovo = dbupdate::PValoresBancoNovo;

    app::registraAreas();
    shell::TMenuPrin menuPrin(ambiente);
    if (fontes.joinable())
        fontes.join();
    app.terminaPorSinais();
    app::instalaForms();
    // The window first; the database's start and the login follow its first paint.
    menuPrin.mostraEInicia();
    // Index statistics of tables grown since their last recompute, once the user pauses.
    app::RecalculoOcioso recalculo(
        [&menuPrin]() -> std::optional<db::Conexao::Parametros> {
            db::Conexao &c = menuPrin.dados().CnCorvane();
            if (menuPrin.iniciando() || !c.conectado())
                return std::nullopt;
            return c.parametros();
        },
        3 * 60 * 1000);
    const int resultado = QApplication::exec();
    shell::defineMensageiro(nullptr);
    return resultado;
}
