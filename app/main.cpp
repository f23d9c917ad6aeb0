#include "app/Areas.h"
#include "clients/ui/DadosOftalmologicos.h"
#include "clients/ui/InstalaCreditos.h"
#include "clients/ui/Registros.h"
#include "dbupdate/AtualizadorBanco.h"
#include "deliveries/ui/Registros.h"
#include "prescriptions/ui/Registros.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "products/PesquisaProduto.h"
#include "products/ui/Classificacao.h"
#include "products/ui/LocalizaProduto.h"
#include "registers/ui/InstalaCadastros.h"
#include "security/ui/InstalaSeguranca.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/ProgressoAtualizacao.h"
#include "station/ui/Registros.h"
#include "stock/ui/Registros.h"
#include "suppliers/ui/Vendedores.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    shell::AplicacaoCorvane::reservaSinaisDeFim();
    shell::AplicacaoCorvane app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("CorvanePosto"));
    QApplication::setApplicationDisplayName(QStringLiteral("CorvanePosto"));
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
    ambiente.atualizaBanco = [](db::Conexao &conexao) {
        shell::ProgressoAtualizacao progresso;
        dbupdate::AtualizadorBanco atualizador(conexao, dbupdate::passosDoSistema());
        return atualizador
            .executar(
                [&](const QString &passo, int numero, int total) { progresso.passo(passo, numero, total); })
            .linhasFalhas();
    };

    ambiente.temPassosPendentes = [](db::Conexao &conexao) {
        return !dbupdate::AtualizadorBanco(conexao, dbupdate::passosDoSistema()).pendentes().isEmpty();
    };

    app::registraAreas();
    shell::TMenuPrin menuPrin(ambiente);
    menuPrin.FormCreate();
    app.terminaPorSinais();
    impressao::PCriaTelaImp();
    impressao::instalaRelatoriosShell();
    seguranca::instalaFormsSeguranca();
    cadastros::instalaFormsCadastros();
    produtos::instalaFormsProdutos();
    clientes::instalaFormsClientes();
    clientes::instalaFormsCreditos();
    // The optical sheet's manufacturer search is the products area's.
    clientes::FPesquisaFabricanteOptica = [](QWidget *pai, db::Conexao &conexao, QString &cod,
                                             QString &desc) {
        auto *filtro = new produtos::TFFiltroFabr(pai, &conexao); // frees itself on closing
        filtro->exec();
        cod = produtos::CodFabricLocalizado;
        desc = produtos::DescricaoFabricLocalizado;
        return !cod.isEmpty();
    };
    fornecedores::instalaFormsFornecedores();
    estoque::instalaFormsEstoque();
    posto::instalaFormsPosto();
    entregas::instalaFormsEntregas();
    receitas::instalaFormsReceitas();
    menuPrin.showMaximized();
    const int resultado = QApplication::exec();
    shell::defineMensageiro(nullptr);
    return resultado;
}
